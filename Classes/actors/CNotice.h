// A banner at the top of the screen announcing a new collection entry, a
// new memory piece or a readable letter. Each type has its own fixed
// height, so banners of different types show together without overlapping;
// the game state keeps at most one of each type. Creation saves the game,
// so whatever caused the banner is stored at once.
#pragma once

namespace eng {
class Sprite;
}

class JsonWriter;

class CNotice {
public:
    enum TYPE { TYPE_COLLECTION = 0, TYPE_OMOIDE = 1, TYPE_LETTER = 2 };
    static constexpr float kShowSeconds = 3.0f;

    explicit CNotice(TYPE type);
    ~CNotice();
    CNotice(const CNotice&) = delete;
    CNotice& operator=(const CNotice&) = delete;

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;
    const eng::Sprite* GetSprite() const { return sprite; }  // null once removed

private:
    TYPE type;
    eng::Sprite* sprite;  // the banner, retained until RemoveSprite
    bool isCanDelete;     // shown long enough
    float time;           // seconds since creation
};
