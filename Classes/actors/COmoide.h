// A dropped memory piece, and the constant memory-piece table. This is the
// game state's view of the class; the bounce and flight come with the
// piece's own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class COmoide {
public:
    struct OmoideData {
        const char* image;  // picture file of the piece
        int eventType;      // festival event 0..4 the piece belongs to
        int eventLv;        // minimum level of that event
        int rarity;         // rarity class 0..2 the drop roll must equal
        int customers[3];   // customer types whose visits count; -1 = none
        int visitsNeeded;   // sum of those visit counts needed
        int weight;         // weight in the drop draw
    };
    static constexpr int kTableRows = 36;

    // Row of omoideData; an out-of-range index reads row 0.
    static const OmoideData& GetOmoideData(int index);

    COmoide(const eng::Vec2& point, bool isUp, int index);

    void Update(float dt);
    bool CanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    bool isCanDelete = false;  // arrived at the icon
    eng::Vec2 position;        // street coordinates
    bool isMoveUp = false;     // flying rather than bouncing
    int index;                 // piece 0..35
};
