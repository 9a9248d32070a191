// The special visitor who offers fever time. It fades in somewhere in the
// free-move box, hops from side to side trailing sparkles and stays at most a
// minute; a touch on it asks the main scene for the reward-video prompt, and
// the prompt's answer sends it away. It lives in screen coordinates, so it
// stays on screen whichever street is shown.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class JsonWriter;

class CFeverChara {
public:
    static constexpr int kSparkleSlots = 3;
    static constexpr int kLeavingState = 8;

    CFeverChara();
    ~CFeverChara();
    CFeverChara(const CFeverChara&) = delete;
    CFeverChara& operator=(const CFeverChara&) = delete;

    void Update(float dt);
    void OnTouchBegan(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2&) {}
    void OnTouchEnded(const eng::Vec2&) {}
    void RemoveSprite();
    bool CanDelete() const { return isCanDelete; }
    void SetLimitPosition();

    void DumpFields(JsonWriter& w) const;
    // Test seams.
    const eng::Sprite* GetSprite() const { return sprite; }  // null once removed
    const eng::Sprite* GetSparkle(int k) const { return effectSprites[k]; }
    int GetMoveState() const { return moveState; }
    const eng::Vec2& GetPosition() const { return position; }
    void SetPositionForTest(const eng::Vec2& p) { position = p; }

private:
    void TakeLeaveAnswer();
    void UpdateSparkles(float dt);
    void UpdateOpacity(float dt);
    void Move(float dt);
    void StartHopping();
    void Hop(float dt, bool back);
    void Land(bool back);
    void HopSideways(float dt);
    void CorrectLandingNearEdges();
    void KeepInBox();
    void Leave(float dt);
    void CheckLeave();
    void StartSparkle();
    eng::Vec2 SparklePlace(float d) const;
    void Place();
    float DrawLanding() const;

    int moveState;                              // 0 start, 5 and 6 hopping, 8 leaving
    int subState;                               // opacity phase: 0 fading in, 1 shown, 4 fading out
    eng::Sprite* sprite;                        // retained until RemoveSprite
    eng::Sprite* effectSprites[kSparkleSlots];  // sparkles, retained; null = free slot
    float effectTimes[kSparkleSlots];           // seconds each sparkle has played
    float effectFrameTime;                      // seconds per sparkle picture
    float lifeLeft;                             // seconds before it leaves on its own
    float speed;                                // sideways, units per second
    eng::Vec2 velocity;                         // units per second; only y is used
    float animTime;                             // seconds; drives the wobble
    bool isRight;                               // moving and facing right
    float effectTimer;                          // seconds since the last sparkle began
    bool isCanDelete;                           // faded out
    eng::Vec2 position;                         // screen design units
    float landingY;                             // where the current hop lands
    float opacity;                              // kept in full: the sprite holds whole steps only
};
