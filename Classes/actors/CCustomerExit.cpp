// CCustomer: the exit values a touched customer leaves with. The movement
// patterns then carry the exit out in the leaving state.
#include <cmath>

#include "actors/CCustomer.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

enum Draw { NONE, INT, REAL };
struct Range {
    Draw draw;
    float lo, hi;  // NONE reads lo
};
// An exit run: speed and the smallest sideways part of its direction.
struct ExitRun {
    Range speed;
    float minX;  // 0: no run
};
// An exit hop: velocity (x, y); a NONE y means no hop.
struct ExitHop {
    Range x, y;
};
struct Exit {
    bool resetAnimTime;  // the recoiling types time their step back from here
    ExitRun run;
    ExitHop hop;
};

// clang-format off
const Exit exits[CCustomer::kWalkingTypes] = {
    {false, {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  0
    {true,  {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  1
    {false, {{INT,  130, 150}, 0.7f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  2
    {false, {{REAL, 220, 250}, 0.3f}, {{INT, 50, 80}, {INT,  170, 200}}},  //  3
    {false, {{NONE,   0,   0}, 0.0f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  4
    {false, {{REAL,  80, 100}, 0.3f}, {{INT, 50, 80}, {INT,  450, 480}}},  //  5
    {false, {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  6
    {false, {{REAL, 300, 350}, 0.3f}, {{INT, 50, 80}, {INT,  170, 200}}},  //  7
    {false, {{REAL, 600, 650}, 0.4f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  //  8
    {false, {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {INT,  430, 480}}},  //  9
    {false, {{REAL, 300, 350}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 10
    {false, {{NONE,   0,   0}, 0.0f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 11
    {false, {{INT,   30, 100}, 0.2f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 12
    {false, {{REAL, 220, 250}, 0.3f}, {{INT, 50, 80}, {INT,  170, 200}}},  // 13
    {true,  {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 14
    {false, {{INT,  130, 150}, 0.7f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 15
    {false, {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 16
    {true,  {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 17
    {false, {{REAL, 220, 250}, 0.3f}, {{INT, 50, 80}, {INT,  210, 250}}},  // 18
    {false, {{INT,  130, 150}, 0.7f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 19
    {false, {{NONE,   0,   0}, 0.0f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 20
    {false, {{NONE,   0,   0}, 0.0f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 21
    {false, {{INT,  130, 150}, 0.7f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 22
    {false, {{INT,  130, 150}, 0.7f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 23
    {false, {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {INT,  430, 480}}},  // 24
    {false, {{REAL,  80, 100}, 0.3f}, {{INT, 50, 80}, {INT,  450, 480}}},  // 25
    {true,  {{REAL, 220, 250}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 26
    {true,  {{REAL,  50, 100}, 0.3f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 27
    {false, {{NONE,   0,   0}, 0.0f}, {{NONE, 0,  0}, {NONE,   0,   0}}},  // 28
};
// clang-format on

float DrawRange(const Range& r) {
    GameManager* g = GameManager::GetInstance();
    if (r.draw == INT)
        return static_cast<float>(g->GetRandom(static_cast<int>(r.lo), static_cast<int>(r.hi)));
    if (r.draw == REAL)
        return g->GetRandom(r.lo, r.hi);
    return r.lo;
}

const float kLeavingZ = 120.0f;
const int kFlipPercent = 50;

// The direction of an exit run: x a whole -1, 0 or 1, y mostly downwards.
const Range kRunX = {INT, -1, 1};
const Range kRunY = {REAL, -1.0f, 0.1f};
const Range kDownwardRunY = {REAL, -1.0f, -0.2f};  // type 8
const float kTightMinXBelow = 0.1f;                // type 12

// Exits beyond what the table holds.
const Range kTumbleVx = {REAL, 200, 250};  // type 4, to a side drawn at even odds
const Range kTumbleVy = {REAL, 550, 600};
const float kDropVx = 120.0f;  // type 11, to the side it is heading
const float kDropVy = -380.0f;
const float kFreeExitVy = 500.0f;              // types 20 and 28 hop up before they go
const Range kHopOffSpeed = {INT, 200, 250};    // type 28
const Range kStraightHopVy = {INT, 350, 380};  // type 10

}  // namespace

void CCustomer::SetOutInit() {
    const Exit& e = exits[customerType];
    sprite->setRotation(0.0f);
    sprite->setGlobalZOrder(kLeavingZ);
    if (e.resetAnimTime)
        animTime = 0.0f;
    SetOutBefore();
    if (e.run.minX > 0.0f)
        SetOutRun();
    if (e.hop.y.draw != NONE) {
        float vx = DrawRange(e.hop.x);
        SetOutHop(vx, DrawRange(e.hop.y));
    }
    SetOutAfter();
}

void CCustomer::SetOutBefore() {
    GameManager* g = GameManager::GetInstance();
    switch (customerType) {
    case 2: velocity = eng::Vec2(); break;
    case 4: {
        float vx = DrawRange(kTumbleVx);
        velocity = eng::Vec2(vx, DrawRange(kTumbleVy));
        sprite->setFlippedX(true);
        if (g->GetRandom(0, 100) < kFlipPercent) {
            velocity.x = -velocity.x;
            sprite->setFlippedX(false);
        }
        break;
    }
    case 10:
    case 12:
    case 16:
    case 18: sprite->setSkewY(0.0f); break;
    case 11: velocity = eng::Vec2(flagC ? kDropVx : -kDropVx, kDropVy); break;
    case 20:
    case 28:
        goalPosition = position;
        velocity.y = kFreeExitVy;
        jumpVelocity.y = kFreeExitVy;
        if (customerType == 28)
            speed = DrawRange(kHopOffSpeed);
        break;
    default: break;
    }
}

void CCustomer::SetOutRun() {
    GameManager* g = GameManager::GetInstance();
    const ExitRun& run = exits[customerType].run;
    // Type 8 draws its direction before its speed, and always runs downwards.
    const bool downwards = customerType == 8;
    if (!downwards)
        speed = DrawRange(run.speed);
    float lx = DrawRange(kRunX);
    float ly = DrawRange(downwards ? kDownwardRunY : kRunY);
    leaveVector = eng::Vec2(lx, ly);
    if (downwards)
        speed = DrawRange(run.speed);
    // Type 12's test is tighter than the minimum it sets.
    float below = customerType == 12 ? kTightMinXBelow : run.minX;
    if (std::fabs(leaveVector.x) < below) {
        leaveVector.x = run.minX;
        if (g->GetRandom(0, 100) < kFlipPercent)
            leaveVector.x = -run.minX;
    }
}

void CCustomer::SetOutHop(float vx, float vy) {
    velocity = eng::Vec2(vx, vy);
    sprite->setFlippedX(false);
    if (leaveVector.x > 0.0f) {
        velocity.x = -velocity.x;
        sprite->setFlippedX(true);
    }
    jumpVelocity = velocity;
    goalPosition = position;
}

void CCustomer::SetOutAfter() {
    switch (customerType) {
    case 5:
    case 25: flagA = !sprite->isFlippedX(); break;
    case 6:
        jumpVelocity.x = speed;
        flagA = leaveVector.x < 0.0f;
        sprite->setFlippedX(!flagA);
        break;
    case 10:
        velocity = eng::Vec2(0.0f, DrawRange(kStraightHopVy));
        jumpVelocity = velocity;
        sprite->setFlippedX(leaveVector.x > 0.0f);
        goalPosition = position;
        break;
    case 13: sprite->setSkewY(0.0f); break;
    default: break;
    }
}
