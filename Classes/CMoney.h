// One coin paid by a customer: counted as money in flight from creation
// until it reaches the wallet. The spiral and flight come with the coin's
// own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CMoney {
public:
    static constexpr int kValue = 25;  // money per coin

    CMoney(const eng::Vec2& point, bool isUp);

    void Update(float dt);
    bool CanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    bool isCanDelete = false;  // arrived at the wallet
    eng::Vec2 position;        // street coordinates
    bool isMoveUp = false;     // flying rather than spiralling
};
