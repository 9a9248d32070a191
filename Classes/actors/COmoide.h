// A dropped memory piece, and the constant memory-piece table. The piece
// pops out of the customer, bounces on the street until it settles, then
// flies to the HUD's money icon, where a flash with its picture marks the
// pick-up. Its collection entry was marked at the drop, so the flight is
// only a show: a piece still on screen when the game is left is not lost.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class GameManager;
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

    // point: the customer's sprite position on the screen; isUp: its street;
    // index: the piece, 0..35 (anything else is logged and shown as piece 0).
    COmoide(const eng::Vec2& point, bool isUp, int index);
    ~COmoide();  // drops the sprite if the piece never arrived
    COmoide(const COmoide&) = delete;
    COmoide& operator=(const COmoide&) = delete;

    void Update(float dt);
    bool CanDelete() const { return isCanDelete; }
    void MoveBound(float dt);  // the bounces on the street
    void MoveUp(float dt);     // the flight to the money icon

    void DumpFields(JsonWriter& w) const;
    int GetIndex() const { return index; }
    bool GetIsMoveUp() const { return isMoveUp; }
    int GetBounces() const { return bounces; }
    const eng::Sprite* GetSprite() const { return sprite; }  // null once arrived

private:
    eng::Vec2 ScreenPosition() const;  // where the sprite is drawn
    void Throw(GameManager* g);        // the first throw out of the customer
    void Bounce();
    void Arrive();
    void RemoveSprite();

    eng::Sprite* sprite;  // the piece's picture, retained; null once arrived
    float flyPower;       // strength of the pull towards the icon
    bool isCanDelete;     // arrived: the owner deletes the piece
    eng::Vec2 velocity;   // units per second
    eng::Vec2 position;   // street coordinates
    float floorY;         // the street under the piece: its start height minus 20
    bool isMoveUp;        // flying rather than bouncing
    float bounceSpeed;    // upward speed of the next bounce
    float scale;          // the sprite's scale, carried between frames
    int index;            // piece 0..35
    int bounces;          // bounces so far, for the state dump and the tests
};
