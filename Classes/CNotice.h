// A banner at the top of the screen announcing a new collection entry, a
// new memory piece or a readable letter. Its creation saves the game, so
// whatever caused it is stored at once.
#pragma once

class JsonWriter;

class CNotice {
public:
    enum TYPE { TYPE_COLLECTION = 0, TYPE_OMOIDE = 1, TYPE_LETTER = 2 };
    static constexpr float kShowSeconds = 3.0f;

    explicit CNotice(TYPE type);

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    TYPE type;
    bool isCanDelete = false;  // shown long enough
    float time = 0.0f;         // seconds since creation
};
