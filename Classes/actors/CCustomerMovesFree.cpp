// CCustomer: the movement patterns of the four free types 11, 20, 21 and 28,
// which ignore the waypoints, keep inside the free-move area, fade in at
// creation and fade out when touched; and type 21's course change.
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

// Types 11 and 28 rest, drifting to a halt and bobbing on the spot.
const float kRestDampingPerFrame = 0.985f;
const float kRestBobPerFrame = 0.4f;
const float kRestEndPercentPerFrame = 0.3f;

const float kWarashiDriftPerFrame = 0.1f;  // type 11's course bends up or down
const float kWarashiLiftPerFrame = 20.0f;  // and floats up as it fades

const int kNamahageWanderState = 5;  // type 20 wanders here, not in its arrival state
const float kNamahageDriftPerFrame = 0.2f;
const float kNamahageLiftPerFrame = 30.0f;
const float kRampageSeconds = 3.0f;
const float kRampageLeft = 150.0f;  // no rampage this close to the sides
const float kRampageRight = 490.0f;

const float kSukejiiPausePercent = 21.0f;  // of its course changes
const float kSukejiiExitGrowthPerFrame = 1.05f;

const int kFirstHopState = 5;  // type 28 hops in pairs
const int kSecondHopState = 6;
const float kExitGrowthPerLanding = 1.01f;  // type 28 hops off ever faster
const float kStreetMiddle = 320.0f;

}  // namespace

// ---- Type 11: drifts across the area, pausing now and then ---------------

void CCustomer::Moves::WarashiWander(C& c, float dt) {
    static const FreeRanges ranges = {30, 50, 5.0f, 10.0f};
    float T = c.lifeTime;
    c.position.y += 25.0f * (c.flagA ? std::sin(2.0f * T) : std::cos(2.0f * T)) * dt;
    c.velocity.x = c.flagC ? c.speed : -c.speed;
    c.sprite->setFlippedX(c.flagC);
    c.velocity.y += c.flagD ? -kWarashiDriftPerFrame : kWarashiDriftPerFrame;
    c.sprite->setRotation(kWobbleCentre - 2.0f * std::sin(4.0f * T));
    c.FreeCourseChange(ranges);
    c.FreeEdgeHandling(ranges);
}

void CCustomer::Moves::WarashiDrift(C& c) {
    c.velocity.y = 0.0f;
    c.velocity.x *= kRestDampingPerFrame;
    c.position.y += kRestBobPerFrame * std::sin(c.animTime);
    c.sprite->setRotation(kWobbleCentre - 4.0f * std::sin(0.75f * c.lifeTime));
    if (c.Depart(kRestEndPercentPerFrame))
        c.moveState = kFreeWanderState;
    if (c.position.x < freeMoveMin.x || c.position.x > freeMoveMax.x) {
        // The lower street only turns the course round; the upper one points it inwards.
        c.flagC = c.isUp ? c.position.x < freeMoveMin.x : !c.flagC;
        c.SetLimitPosition();
    }
    float shift = c.isUp ? kUpperShift : 0.0f;
    if (c.position.y < freeMoveMin.y + shift || c.position.y > freeMoveMax.y + shift) {
        c.flagD = !c.flagD;
        c.velocity.y = 0.0f;
        c.SetLimitPosition();
    }
}

void CCustomer::Moves::WarashiExit(C& c, float dt) {
    float r = c.sprite->getRotation();
    c.sprite->setRotation(Turn(r, c.flagC ? 350.0f : -350.0f, 360.0f, dt));
    c.velocity.y += kWarashiLiftPerFrame;
    c.VelocityStep(dt);
    c.subState = kFadeOutSub;
}

void CCustomer::MoveWarashi(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case kFreeBreakState: Moves::WarashiDrift(*this); break;
    case kLeavingState: Moves::WarashiExit(*this, dt); break;
    default: Moves::WarashiWander(*this, dt); break;
    }
    // Type 11 keeps its velocity step while leaving, on top of the exit's own.
    VelocityStep(dt);
}

// ---- Type 20: dashes across the area with short rampages -----------------

void CCustomer::Moves::NamahageWander(C& c, float dt) {
    static const FreeRanges ranges = {100, 150, 1.0f, 3.0f};
    float T = c.lifeTime;
    c.position.y += 50.0f * (c.flagA ? std::sin(4.0f * T) : std::cos(4.0f * T)) * dt;
    c.velocity.x = c.flagC ? c.speed : -c.speed;
    c.sprite->setFlippedX(c.flagC);
    c.velocity.y += c.flagD ? -kNamahageDriftPerFrame : kNamahageDriftPerFrame;
    c.sprite->setRotation(kWobbleCentre - 2.0f * std::sin(4.0f * T));
    c.FreeCourseChange(ranges);
    if (c.moveState == kFreeBreakState)
        c.lifeTime = 0.0f;  // the rampage is timed from here
    c.FreeEdgeHandling(ranges);
}

// A rampage circles about 70 units wide; near the sides it would leave the
// area, so there it is skipped.
void CCustomer::Moves::NamahageRampage(C& c) {
    if (c.position.x <= kRampageLeft || c.position.x >= kRampageRight) {
        c.moveState = kNamahageWanderState;
        return;
    }
    float T = c.lifeTime;
    if (!(T < kRampageSeconds)) {
        c.moveState = kNamahageWanderState;
        c.sprite->setRotation(0.0f);
        return;
    }
    float a = std::cos(7.0f * T) * 250.0f;
    float b = std::sin(7.0f * T) * 250.0f;
    if (!c.flagD) {
        c.sprite->setRotation(kWobbleCentre - 25.0f * std::cos(20.0f * T));
        c.velocity = eng::Vec2(a, b);
    } else {
        c.sprite->setRotation(kWobbleCentre - 25.0f * std::sin(20.0f * T));
        c.velocity = eng::Vec2(b, a);
    }
}

// A hop on the spot, then it flies up as it fades.
void CCustomer::Moves::NamahageExit(C& c, float dt) {
    if (c.jumpVelocity.y > 0.0f) {
        c.velocity.x = 0.0f;
        c.Gravity(kHeavyGravityPerFrame);
        if (IsBelowGoal(c)) {
            c.jumpVelocity.y = 0.0f;
            c.velocity.y *= 0.5f;
        }
    } else {
        c.velocity.y += kNamahageLiftPerFrame;
        c.subState = kFadeOutSub;
        float T = c.lifeTime;
        float swing = c.flagD ? std::sin(30.0f * T) : std::cos(30.0f * T);
        c.sprite->setRotation(kWobbleCentre - 25.0f * swing);
    }
    c.VelocityStep(dt);
}

void CCustomer::MoveNamahage(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case kArriveState: moveState = kNamahageWanderState; break;
    case kFreeBreakState: Moves::NamahageRampage(*this); break;
    case kNamahageWanderState: Moves::NamahageWander(*this, dt); break;
    case kLeavingState: Moves::NamahageExit(*this, dt); return;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 21: circles about a target at one steady pace, flickering ------

void CCustomer::SetRandomMoveSukejii() {
    flagA = DrawFlag();
    flagB = DrawFlag();
    freeTarget = RandomFreePoint();
    changeTime = Moves::Real(5.0f, 10.0f);
    animTime = 0.0f;
    if (Moves::Real(0.0f, 100.0f) < kSukejiiPausePercent)
        moveState = kFreeBreakState;
}

void CCustomer::Moves::SukejiiWander(C& c, float dt) {
    c.sprite->setRotation(kWobbleCentre - 2.0f * std::sin(4.0f * c.animTime));
    if (c.animTime > c.changeTime) {
        c.SetRandomMoveSukejii();
    } else if (c.IsOutsideFreeArea()) {
        c.SetLimitPosition();
        c.SetRandomMoveSukejii();
    }
    float a = std::sin(0.5f * c.lifeTime);
    float b = std::cos(0.5f * c.lifeTime);
    eng::Vec2 swing = c.flagA ? eng::Vec2(b, a) : eng::Vec2(a, b);
    // speed stays at its 50 of creation: nothing in the wandering changes it.
    c.position += (c.freeTarget - c.position + swing * 400.0f).getNormalized() * (c.speed * dt);
}

void CCustomer::Moves::SukejiiExit(C& c, float dt) {
    c.position.y += c.speed * dt;
    c.position.x += 100.0f * std::sin(10.0f * c.animTime) * dt;
    c.speed *= kSukejiiExitGrowthPerFrame;
    c.subState = kFadeOutSub;
}

void CCustomer::MoveSukejii(float dt) {
    UpdateFlickerOpacity(dt);
    switch (moveState) {
    case kFreeBreakState:
        sprite->setRotation(Moves::kWobbleCentre - 2.0f * std::sin(4.0f * animTime));
        if (Depart(Moves::kDepartPercentPerFrame))
            moveState = kFreeWanderState;
        break;
    case kLeavingState: Moves::SukejiiExit(*this, dt); break;
    default: Moves::SukejiiWander(*this, dt); break;
    }
    sprite->setFlippedX(flagB);
}

// ---- Type 28: hops about the area, resting in between --------------------

void CCustomer::Moves::KomainuHopMove(C& c, float dt) {
    c.sprite->setFlippedX(c.flagC);
    c.position.x += (c.flagC ? c.speed : -c.speed) * dt;
    c.Gravity(kLightGravityPerFrame);
}

bool CCustomer::Moves::KomainuLanded(const C& c) {
    return c.velocity.y < 0.0f && IsBelowGoal(c);
}

// The next landing: 50 above where it is, or 30 below at even odds.
float CCustomer::Moves::KomainuLandingHeight(const C& c) {
    return c.position.y + (Chance(50) ? -30.0f : 50.0f);
}

void CCustomer::Moves::KomainuHop(C& c, float dt, bool second) {
    KomainuHopMove(c, dt);
    if (KomainuLanded(c)) {
        if (!second) {
            c.moveState = kSecondHopState;
            c.speed = Int(50, 80);
            c.velocity.y = 200.0f;
            c.goalPosition.y = KomainuLandingHeight(c);
            c.flagC = !c.flagC;
        } else {
            if (Chance(20)) {
                c.moveState = kFreeBreakState;
                c.speed = Int(50, 80);
                c.velocity.y = 0.0f;
            } else {
                c.moveState = kFirstHopState;
                c.velocity.y = Int(150, 200);
                c.speed = Int(50, 80);
            }
            c.goalPosition.y = KomainuLandingHeight(c);
        }
    }
    KomainuEdges(c);
}

void CCustomer::Moves::KomainuEdges(C& c) {
    if (!c.IsOutsideFreeArea())
        return;
    float shift = c.isUp ? kUpperShift : 0.0f;
    if (c.position.y < freeMoveMin.y + shift)
        c.goalPosition.y = c.position.y + 50.0f;
    else if (c.position.y > freeMoveMax.y + shift)
        c.goalPosition.y = c.position.y - 30.0f;
    if (c.position.x < freeMoveMin.x)
        c.flagC = true;
    else if (c.position.x > freeMoveMax.x)
        c.flagC = false;
    c.SetLimitPosition();
}

void CCustomer::Moves::KomainuRest(C& c) {
    c.velocity.y = 0.0f;
    c.velocity.x *= kRestDampingPerFrame;
    c.position.y += kRestBobPerFrame * std::sin(c.animTime);
    c.sprite->setRotation(kWobbleCentre - 4.0f * std::sin(0.75f * c.lifeTime));
    if (c.Depart(kRestEndPercentPerFrame)) {
        c.moveState = kFirstHopState;
        c.velocity.y = Int(150, 200);
        c.goalPosition.y = KomainuLandingHeight(c);
        c.flagC = c.position.x < kStreetMiddle;  // towards the middle
    }
    if (c.IsOutsideFreeArea())
        c.SetLimitPosition();
}

// Ever higher hops while it fades.
void CCustomer::Moves::KomainuExit(C& c, float dt) {
    KomainuHopMove(c, dt);
    if (KomainuLanded(c)) {
        c.speed *= kExitGrowthPerLanding;
        c.velocity.y = Int(550, 580);
        c.goalPosition.y = c.position.y + 50.0f;
    }
    c.subState = kFadeOutSub;
    c.VelocityStep(dt);
}

void CCustomer::MoveKomainu(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case kArriveState: moveState = kFreeBreakState; break;
    case kFreeBreakState: Moves::KomainuRest(*this); break;
    case kFirstHopState: Moves::KomainuHop(*this, dt, false); break;
    case kSecondHopState: Moves::KomainuHop(*this, dt, true); break;
    case kLeavingState: Moves::KomainuExit(*this, dt); return;
    default: break;
    }
    VelocityStep(dt);
}
