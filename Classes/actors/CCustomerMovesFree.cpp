// CCustomer: the movement patterns of the four free types 11, 20, 21 and 28,
// which ignore the waypoints, keep inside the free-move area, fade in at
// creation and fade out when touched; and type 21's course change.
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

const float kRampageSeconds = 3.0f;
const float kRampageLeft = 150.0f;  // no rampage this close to the sides
const float kRampageRight = 490.0f;
const float kStreetMiddle = 320.0f;

}  // namespace

// ---- Type 11: drifts across the area, pausing now and then ---------------

void CCustomer::Moves::WarashiWander(C& c, float dt) {
    static const FreeRanges ranges = {30, 50, 5.0f, 10.0f};
    float T = c.lifeTime;
    c.position.y += 25.0f * (c.flagA ? std::sin(2.0f * T) : std::cos(2.0f * T)) * dt;
    c.velocity.x = c.flagC ? c.speed : -c.speed;
    c.sprite->setFlippedX(c.flagC);
    c.velocity.y += c.flagD ? -0.1f : 0.1f;
    c.sprite->setRotation(0.5f - 2.0f * std::sin(4.0f * T));
    c.FreeCourseChange(ranges);
    c.FreeEdgeHandling(ranges);
}

void CCustomer::Moves::WarashiDrift(C& c) {
    c.velocity.y = 0.0f;
    c.velocity.x *= 0.985f;
    c.position.y += 0.4f * std::sin(c.animTime);  // per frame
    c.sprite->setRotation(0.5f - 4.0f * std::sin(0.75f * c.lifeTime));
    if (c.Depart(0.3f))
        c.moveState = 0;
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
    c.velocity.y += 20.0f;
    c.VelocityStep(dt);
    c.subState = 4;
}

void CCustomer::MoveWarashi(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case 3: Moves::WarashiDrift(*this); break;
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
    c.velocity.y += c.flagD ? -0.2f : 0.2f;
    c.sprite->setRotation(0.5f - 2.0f * std::sin(4.0f * T));
    c.FreeCourseChange(ranges);
    if (c.moveState == 3)
        c.lifeTime = 0.0f;  // the rampage is timed from here
    c.FreeEdgeHandling(ranges);
}

// A rampage circles about 70 units wide; near the sides it would leave the
// area, so there it is skipped.
void CCustomer::Moves::NamahageRampage(C& c) {
    if (c.position.x <= kRampageLeft || c.position.x >= kRampageRight) {
        c.moveState = 5;
        return;
    }
    float T = c.lifeTime;
    if (!(T < kRampageSeconds)) {
        c.moveState = 5;
        c.sprite->setRotation(0.0f);
        return;
    }
    float a = std::cos(7.0f * T) * 250.0f;
    float b = std::sin(7.0f * T) * 250.0f;
    if (!c.flagD) {
        c.sprite->setRotation(0.5f - 25.0f * std::cos(20.0f * T));
        c.velocity = eng::Vec2(a, b);
    } else {
        c.sprite->setRotation(0.5f - 25.0f * std::sin(20.0f * T));
        c.velocity = eng::Vec2(b, a);
    }
}

// A hop on the spot, then it flies up as it fades.
void CCustomer::Moves::NamahageExit(C& c, float dt) {
    if (c.jumpVelocity.y > 0.0f) {
        c.velocity.x = 0.0f;
        c.Gravity(30.0f);
        if (IsBelowGoal(c)) {
            c.jumpVelocity.y = 0.0f;
            c.velocity.y *= 0.5f;
        }
    } else {
        c.velocity.y += 30.0f;
        c.subState = 4;
        float T = c.lifeTime;
        float swing = c.flagD ? std::sin(30.0f * T) : std::cos(30.0f * T);
        c.sprite->setRotation(0.5f - 25.0f * swing);
    }
    c.VelocityStep(dt);
}

void CCustomer::MoveNamahage(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case 0: moveState = 5; break;
    case 3: Moves::NamahageRampage(*this); break;
    case 5: Moves::NamahageWander(*this, dt); break;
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
    if (Moves::Real(0.0f, 100.0f) < 21.0f)
        moveState = 3;
}

void CCustomer::Moves::SukejiiWander(C& c, float dt) {
    c.sprite->setRotation(0.5f - 2.0f * std::sin(4.0f * c.animTime));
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
    c.speed *= 1.05f;
    c.subState = 4;
}

void CCustomer::MoveSukejii(float dt) {
    UpdateFlickerOpacity(dt);
    switch (moveState) {
    case 3:
        sprite->setRotation(0.5f - 2.0f * std::sin(4.0f * animTime));
        if (Depart(1.0f))
            moveState = 0;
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
    c.Gravity(10.0f);
}

bool CCustomer::Moves::KomainuLanded(const C& c) {
    return c.velocity.y < 0.0f && IsBelowGoal(c);
}

// The next landing: 50 above where it is, or 30 below at even odds.
float CCustomer::Moves::KomainuLandingHeight(const C& c) {
    return c.position.y + (Chance(50) ? -30.0f : 50.0f);
}

// State 5 is the first hop of a pair, state 6 the second.
void CCustomer::Moves::KomainuHop(C& c, float dt, bool second) {
    KomainuHopMove(c, dt);
    if (KomainuLanded(c)) {
        if (!second) {
            c.moveState = 6;
            c.speed = Int(50, 80);
            c.velocity.y = 200.0f;
            c.goalPosition.y = KomainuLandingHeight(c);
            c.flagC = !c.flagC;
        } else {
            if (Chance(20)) {
                c.moveState = 3;
                c.speed = Int(50, 80);
                c.velocity.y = 0.0f;
            } else {
                c.moveState = 5;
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
    c.velocity.x *= 0.985f;
    c.position.y += 0.4f * std::sin(c.animTime);  // per frame
    c.sprite->setRotation(0.5f - 4.0f * std::sin(0.75f * c.lifeTime));
    if (c.Depart(0.3f)) {
        c.moveState = 5;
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
        c.speed *= 1.01f;
        c.velocity.y = Int(550, 580);
        c.goalPosition.y = c.position.y + 50.0f;
    }
    c.subState = 4;
    c.VelocityStep(dt);
}

void CCustomer::MoveKomainu(float dt) {
    UpdateFadeOpacity(dt);
    switch (moveState) {
    case 0: moveState = 3; break;
    case 3: Moves::KomainuRest(*this); break;
    case 5: Moves::KomainuHop(*this, dt, false); break;
    case 6: Moves::KomainuHop(*this, dt, true); break;
    case kLeavingState: Moves::KomainuExit(*this, dt); return;
    default: break;
    }
    VelocityStep(dt);
}
