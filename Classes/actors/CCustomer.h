// A visitor on one of the two streets, and the constant customer table.
// This file declares the whole customer: its fields, its life (creation,
// frame update, touch, exit) and the movement patterns with the moves they
// share. The life is in CCustomer.cpp and CCustomerTouch.cpp; the patterns
// and the shared moves are in the CCustomerMoves*.cpp files.
#pragma once
#include "eng/Types.h"

class JsonWriter;

namespace eng {
class Sprite;
}

class CCustomer {
public:
    struct CustomerData {
        int price;      // money value of a touch; paid as price / 25 coins of 25
        int shop;       // stall 0..4 whose level governs arrival
        int shopLv;     // minimum level of that stall
        int rarity;     // 0 common, 1 uncommon, 2 rare
        int weight;     // arrival weight among types of the same rarity
        int eventType;  // event 0..4 during which friend points grow faster
    };
    static constexpr int kTableRows = 30;
    static constexpr int kWalkingTypes = 29;
    // Move states, as GetMoveState reads them. Every pattern starts arriving
    // and ends leaving; a waypoint customer waits at its point, walks to the
    // next and may pause after a loop walk or put on a show when it gets there.
    static constexpr int kArriveState = 0;     // walks, hops or floats in
    static constexpr int kWaitState = 3;       // stands at its point until it sets off
    static constexpr int kLoopPauseState = 4;  // stands after a loop walk until it sets off
    static constexpr int kWalkState = 5;       // on the way to its goal
    static constexpr int kDanceState = 6;      // the show on arrival of 3, 7, 9, 14, 15, 18, 19, 23, 24
    static constexpr int kHopState = 6;        // the hop on arrival of types 0, 5, 8, 16, 25
    // Types 1, 17, 26 and 27 step back and dash from point to point, or stroll.
    static constexpr int kWindUpState = 5;
    static constexpr int kDashState = 6;
    static constexpr int kStrollState = 7;
    // The free types wander their area (type 20 in a state of its own) and
    // now and then break off: type 11 drifts, 20 rampages, 21 and 28 rest.
    static constexpr int kFreeWanderState = 0;
    static constexpr int kFreeBreakState = 3;
    static constexpr int kLeavingState = 8;
    static constexpr int kSearchSlots = 36;        // memory pieces a search can list
    static constexpr float kUpperShift = 1136.0f;  // upper street = lower street + this

    // Free-move area of the lower street; the upper street adds kUpperShift.
    static const eng::Vec2 freeMoveMin;  // (25, 250)
    static const eng::Vec2 freeMoveMax;  // (615, 886)

    // Row of customerData; an out-of-range type reads row 0.
    static const CustomerData& GetCustomerData(int type);
    // Tap sound of a walking type; "" for type 29 and out-of-range types.
    static const char* GetTapSe(int type);

    // type 0..28; isLoad: re-created from the saved state at start-up, which
    // does not count it again on the street.
    CCustomer(bool isUp, int type, bool isLoad);
    ~CCustomer();
    CCustomer(const CCustomer&) = delete;
    CCustomer& operator=(const CCustomer&) = delete;

    void Update(float dt);
    // point: screen design units.
    void OnTouchBegan(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);
    void RemoveSprite();

    int GetCustomerType() const { return customerType; }
    int GetMoveState() const { return moveState; }
    bool CanDelete() const { return isCanDelete; }
    bool GetIsUp() const { return isUp; }
    // Read-only views for tests, benchmarks and the state dump.
    int GetSubState() const { return subState; }
    const eng::Vec2& GetPosition() const { return position; }
    const eng::Vec2& GetGoalPosition() const { return goalPosition; }
    int GetPointIndex() const { return pointIndex; }
    eng::Sprite* GetSprite() const { return sprite; }
    int GetActionRoll() const { return actionRoll; }
    float GetSpeed() const { return speed; }
    // Lets tests put a customer into a given state (8 = leaving) or place.
    void SetMoveState(int state) { moveState = state; }
    void SetPositionForTest(const eng::Vec2& p);

    void DumpFields(JsonWriter& w) const;

    // The movement patterns may keep their per-state steps as static
    // functions of this nested type (defined with the patterns), so that
    // each state is a small function without widening this header.
    struct Moves;
    friend struct Moves;

private:
    // Ranges of a free type's course change and edge handling.
    struct FreeRanges {
        int speedMin, speedMax;      // int speedMin..speedMax
        float changeMin, changeMax;  // real changeMin-changeMax seconds
    };
    // One arrival dance: Dance(duration, small, large, facing).
    struct DanceStyle {
        float duration;                      // seconds
        float small, large;                  // step components
        bool withFacing;                     // the step turns the customer
        bool resetRotation;                  // a pause frame sets rotation 0
        float pauseSpeedMin, pauseSpeedMax;  // real pause speed range
    };

    // Set-up.
    void PointMoveInitPosition();
    void FreeMoveInitPosition();
    void SetupType();
    void SetupFaceGoal(bool withFlagA);
    void SetNextGoalPoint();
    void SetLimitPosition();
    void OutScreenDerete();
    eng::Vec2 RandomFreePoint();  // inside the area of this street, x drawn first
    bool IsOutsideFreeArea() const;
    bool IsFreeType() const;
    bool DrawFlag();  // true with 51/101
    void PlaceSprite();
    float ZOrderBase() const;

    // Touch and exit.
    void TouchAt(const eng::Vec2& point, float fx, float fy);
    void CreateMoney(int count);
    void OnCanDelete();
    void SetOutInit();
    void SetOutBefore();  // per-type values set before the run
    void SetOutRun();
    void SetOutAfter();  // per-type values that depend on the run
    void SetOutHop(float vx, float vy);
    void CreateOmoide();
    void CreateSearch();
    static void AddGirlCollection();
    eng::Vec2 SpriteScreenPosition() const;

    // Movement patterns, one per type, called by Update.
    void RunPattern(float dt);
    void MoveHanatare(float dt);
    void MoveTaisho(float dt);
    void MoveDebuthin(float dt);
    void MoveShusai(float dt);
    void MoveMushi(float dt);
    void MoveHuehuki(float dt);
    void MoveDeko(float dt);
    void MoveOkame(float dt);
    void MoveReman(float dt);
    void MoveKumityo(float dt);
    void MoveShatyo(float dt);
    void MoveWarashi(float dt);
    void MoveBonOdori(float dt);
    void MoveKouen(float dt);
    void MoveTantei(float dt);
    void MoveMiko(float dt);
    void MoveKannushi(float dt);
    void MoveKatyan(float dt);
    void MoveMama(float dt);
    void MoveMonoshiri(float dt);
    void MoveNamahage(float dt);
    void MoveSukejii(float dt);
    void MoveBatyan(float dt);
    void MoveMaiko(float dt);
    void MoveSakaya(float dt);
    void MoveTouryo(float dt);
    void MoveYanki(float dt);
    void MoveZyunsa(float dt);
    void MoveKomainu(float dt);
    void SetRandomMoveSukejii();

    // Shared moves of the patterns.
    void Walk(float dt);
    void LoopWalk(float dt);
    void FaceGoal();
    void FaceRun();
    bool Arrive(float radius) const;
    bool Depart(float chance);  // a draw of real 0-100 below chance
    void Gravity(float perFrame);
    bool Bounce(float stop);  // true when the hop ends
    void Run(float growthPerFrame, float dt);
    void RecoilRun(float growthPerFrame, float dt);
    void VelocityStep(float dt);
    void Dance(float dt, const DanceStyle& style);
    float Wobble(float amplitude, float frequency) const;  // 0.5 - A sin(F t)
    void UpdateFadeOpacity(float dt);                      // types 11, 20, 28
    void UpdateFlickerOpacity(float dt);                   // type 21
    void FreeEdgeHandling(const FreeRanges& ranges);
    void FreeCourseChange(const FreeRanges& ranges);

    // The free types' fade (subState): in, shown, then out once touched;
    // type 21 also dims and brightens again while shown.
    static constexpr int kFadeInSub = 0;
    static constexpr int kShownSub = 1;
    static constexpr int kDimSub = 2;
    static constexpr int kBrightenSub = 3;
    static constexpr int kFadeOutSub = 4;

    int moveState = kArriveState;
    int subState = kFadeInSub;      // the free types' fade
    eng::Sprite* sprite = nullptr;  // owned; a child of the main scene
    float speed = 0.0f;             // units per second
    eng::Vec2 velocity;             // units per second
    eng::Vec2 jumpVelocity;         // hop remembered for bounces
    eng::Vec2 leaveVector;          // direction of the exit run
    eng::Vec2 freeTarget;           // free mover's target; some types keep a ground height in y
    float animTime = 0.0f;          // seconds; patterns reset it
    float lifeTime = 0.0f;          // seconds since creation
    bool flagA = false;             // per-type flags, each true with 51/101 at creation
    bool flagB = false;
    bool flagC = false;
    bool flagD = false;
    int actionRoll = 0;                 // int 0..100 picking an arrival variant
    float changeTime = 0.0f;            // seconds before a free mover changes course
    bool isCanDelete = false;           // left the screen or faded out
    bool isUp;                          // upper street
    int customerType;                   // 0..28
    eng::Vec2 position;                 // street coordinates
    int pointIndex = 0;                 // waypoint headed for or standing at
    eng::Vec2 goalPosition;             // waypoint plus jitter, or the ground height of a hop
    int searchList[kSearchSlots] = {};  // memory-piece candidates of the last search
    int searchCount = 0;                // valid entries of searchList
    int searchWeight = 0;               // sum of their weights
    int searchRarity = 0;               // 0..2, the rarity the search filters on
    float opacity = 0.0f;  // 0..255, the free types' fade kept as a real (a frame's step is below 1)
};
