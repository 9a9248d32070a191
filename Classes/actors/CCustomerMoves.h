// The pieces the customer movement patterns are built from, beyond the
// shared moves that CCustomer declares itself: small compound moves that
// several patterns repeat, and the per-state steps of patterns whose states
// are too long for a line of their switch. They are static functions of the
// friend CCustomer::Moves so that they work on the customer's own fields.
// Only the CCustomerMoves*.cpp files include this.
#pragma once
#include "actors/CCustomer.h"

struct CCustomer::Moves {
    using C = CCustomer;

    // A frame is 1/60 s and velocities are units per second, so gravity, a
    // run's speed growth and the chance of setting off all act per frame.
    static constexpr float kGravityPerFrame = 15.0f;        // most hops and bounces
    static constexpr float kLightGravityPerFrame = 10.0f;   // slow drops and small hops
    static constexpr float kHeavyGravityPerFrame = 30.0f;   // short, quick hops
    static constexpr float kRunGrowthPerFrame = 1.1f;       // most exit runs
    static constexpr float kDashRunGrowthPerFrame = 1.3f;   // types 1, 17, 26, 27
    static constexpr float kSlowRunGrowthPerFrame = 1.01f;  // types 5, 9, 24, 25
    static constexpr float kDepartPercentPerFrame = 1.0f;
    static constexpr float kDancerDepartPercentPerFrame = 3.0f;  // dancers wait less

    static constexpr int kDancePercent = 80;        // of a dancer's arrivals; the others wait
    static constexpr float kBounceRiseKept = 0.8f;  // of a hop's rise at each bounce
    static constexpr float kRecoilSeconds = 0.2f;   // the step back before an exit run
    static constexpr float kArriveNear = 10.0f;     // a walker stands at its goal
    static constexpr float kLoopRadius = 50.0f;     // how wide a loop walk swings, and how near it arrives
    static constexpr float kWobbleCentre = 0.5f;    // what a wobble swings about, in degrees

    // Draws and small pieces (CCustomerMovesShared.cpp).
    static bool Chance(int percent);  // a draw of int 0..100 below percent
    static float Real(float lo, float hi);
    static float Int(int lo, int hi);  // a whole number as a real
    // value turned by degreesPerSecond, stopped at limit (its sign follows the turn).
    static float Turn(float value, float degreesPerSecond, float limit, float dt);
    static void WobbleRotation(C& c, float amplitude, float frequency);
    static void WobbleSkewX(C& c, float amplitude, float frequency);
    static void WobbleSkewY(C& c, float amplitude, float frequency);
    static void AnchorBob(C& c, float amplitude, float frequency);  // y of the anchor
    static void JitterRotation(C& c);                               // int -3..3 degrees
    static void StepAway(C& c, float stepSpeed, float dt);          // backs off from the goal
    static bool IsBelowGoal(const C& c);
    static bool LandOnGoal(C& c);  // below the goal: onto its height, velocity 0

    // Waiting, walking and arriving (CCustomerMovesShared.cpp).
    static void DepartToNext(C& c, float chance, float speedLo, float speedHi);
    static void DepartSameGoal(C& c, float chance);
    static void DepartAfterLoop(C& c);          // state 4 of the loop walkers
    static void WalkInAndWait(C& c, float dt);  // Face goal, Walk, Arrive(10) -> 3
    static void LoopWalkToPause(C& c, float dt, float speedLo, float speedHi);
    static void EndEntryHop(C& c, float speedLo, float speedHi);
    static void StartDance(C& c);
    static void DanceOrWait(C& c);  // the 80% arrival dance
    static void WalkToDance(C& c, float dt);
    // States 5 and 6 of the dancers that sway as they go: walk, then dance.
    static void SwayingDance(C& c, float dt, const DanceStyle& style);
    static bool IsDanceStepping(const C& c, const DanceStyle& style);

    // Wind-up and dash of types 1, 17, 26 and 27 (CCustomerMovesShared.cpp).
    static void WindUp(C& c, float dt, float dashLo, float dashHi);
    static bool DashBrake(C& c, float dt);                  // true when it stopped near the goal
    static void DepartWindUp(C& c, bool mayWalkAround);     // state 3 of types 1, 17, 26, 27
    static void WalkAround(C& c, float dt, bool faceAway);  // state 7

    // Exits (CCustomerMovesShared.cpp).
    static void RunNoFacing(C& c, float growthPerFrame, float dt);
    static void SwayRun(C& c, float dt);     // types 2 and 22, without their wobble
    static bool HopThenRun(C& c, float dt);  // types 7, 18; true once running

    // The arrival dances.
    static const DanceStyle kDanceFacing;  // types 3, 9, 14, 24
    static const DanceStyle kDanceStill;   // type 7: the steps do not turn it
    static const DanceStyle kSlowDance;    // types 15, 19

    // Shared by types 0, 5, 16 and 25 (CCustomerMovesA.cpp).
    static void BounceIn(C& c, float speedLo, float speedHi);
    static void HopWalk(C& c, float dt, int hopLo, int hopHi);  // walk, then hop on arrival
    static bool BounceOff(C& c, float speedLo, float speedHi);  // true while the exit hop lasts
    static void Tilt(C& c, float dt);

    // Types 0 to 7 (CCustomerMovesA.cpp).
    static void DebuthinEntry(C& c);
    static void MushiEntry(C& c, float dt);
    static void MushiWalk(C& c, float dt);
    static void MushiFigure(C& c, float dt);
    static void MushiLand(C& c);
    static void MushiExit(C& c, float dt);
    static void FlutistPattern(C& c, float dt, bool secondBounce);  // types 5 and 25
    static void FlutistWalk(C& c, float dt);
    static void FlutistHop(C& c, bool secondBounce);
    static void FlutistExit(C& c, float dt, bool secondBounce);
    static void DekoExit(C& c, float dt);

    // Types 8 to 14 (CCustomerMovesB.cpp).
    static void RemanEntry(C& c);
    static void RemanWalk(C& c, float dt);
    static void RemanHop(C& c);
    static void RemanExit(C& c, float dt);
    static void KumityoPattern(C& c, float dt, bool withBob);  // types 9 and 24
    static void KumityoExit(C& c, float dt, bool withBob);
    static void ShatyoEntry(C& c, float dt);
    static void ShatyoHops(C& c);
    static void ShatyoWalk(C& c, float dt);
    static void ShatyoExit(C& c, float dt);
    static void BonOdoriWalk(C& c, float dt, bool walkIn);
    static void BonOdoriTurn(C& c, float dt, bool back);
    static void BonOdoriSettle(C& c, float dt);
    static void KouenEntry(C& c);
    static void KouenExit(C& c);

    // Types 15 to 27 (CCustomerMovesC.cpp).
    static void ShrinePattern(C& c, float dt, bool bob, bool hop);  // types 15, 19, 23
    static void ShrineWalk(C& c, float dt, bool bob, bool hop);
    static void ShrineDance(C& c, float dt, bool bob);
    static void MaikoHop(C& c, float dt);
    static void MamaLoop(C& c, float dt);
    static void MamaExit(C& c, float dt);
    static void KatyanPattern(C& c, float dt, bool faceAway);  // types 17 and 26
    static void ZyunsaWait(C& c, float dt);

    // Free types (CCustomerMovesFree.cpp).
    static void WarashiWander(C& c, float dt);
    static void WarashiDrift(C& c);
    static void WarashiExit(C& c, float dt);
    static void NamahageWander(C& c, float dt);
    static void NamahageRampage(C& c);
    static void NamahageExit(C& c, float dt);
    static void SukejiiWander(C& c, float dt);
    static void SukejiiExit(C& c, float dt);
    static void KomainuHopMove(C& c, float dt);
    static bool KomainuLanded(const C& c);
    static float KomainuLandingHeight(const C& c);
    static void KomainuHop(C& c, float dt, bool second);
    static void KomainuEdges(C& c);
    static void KomainuRest(C& c);
    static void KomainuExit(C& c, float dt);
};
