// CCustomer: the movement patterns of the waypoint types 8, 9, 10, 12, 13,
// 14 and 24 (type 24 is type 9 with a bob). Type 11 is a free type and is
// with the others in CCustomerMovesFree.cpp.
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"

namespace {

const float kSmallHopGravityPerFrame = 8.0f;  // types 8 and 12

// Type 8 hovers in and dashes off downwards, braking to a run.
const float kHoverGravityPerFrame = 20.0f;
const float kHoverDampingPerFrame = 0.995f;
const float kExitBrakePerFrame = 0.975f;

// Type 10 hops along after its entry, and stops now and then on the way.
const int kEntryHopsState = 1;
const int kStopState = 4;
const float kStopPercentPerFrame = 1.0f;
const int kStopEndPercentPerFrame = 10;

// Type 12 turns half round on arrival, back again, then settles.
const int kHalfTurnState = 1;
const int kTurnBackState = 2;
const int kSettleState = 6;

// Type 13 rolls to a stop, its spin slowing.
const float kRollDampingPerFrame = 0.98f;
const float kRollSpinDampingPerFrame = 0.9975f;

}  // namespace

// ---- Type 8: floats up and down on entry, a double hop on arrival ---------

void CCustomer::Moves::RemanEntry(C& c) {
    float t = c.animTime;
    float tilt = (c.flagC ? -20.0f : 20.0f) + 4.0f * std::sin(40.0f * t);
    if (t > 0.5f && t < 2.0f) {
        c.sprite->setRotation(tilt);
        c.velocity.y = Real(80.0f, 100.0f);
    } else if (t > 2.5f && t < 3.5f) {
        c.sprite->setRotation(tilt);
        c.velocity.y = Real(10.0f, 100.0f);
    }
    c.velocity.x *= kHoverDampingPerFrame;
    c.Gravity(kHoverGravityPerFrame);
    // Type 8 rests at the height it entered at, kept in freeTarget.y.
    if (c.position.y < c.freeTarget.y) {
        c.velocity = eng::Vec2();
        c.speed = Real(30.0f, 50.0f);
        c.moveState = kWaitState;
    }
}

void CCustomer::Moves::RemanWalk(C& c, float dt) {
    WobbleRotation(c, 9.0f, 3.0f);
    c.LoopWalk(dt);
    c.FaceGoal();
    if (!c.Arrive(kLoopRadius))
        return;
    c.moveState = kHopState;
    c.speed = Real(30.0f, 50.0f);
    c.velocity.y = 80.0f;
    c.jumpVelocity.y = 80.0f;
}

void CCustomer::Moves::RemanHop(C& c) {
    WobbleRotation(c, 9.0f, 3.0f);
    c.Gravity(kSmallHopGravityPerFrame);
    if (!IsBelowGoal(c))
        return;
    if (c.jumpVelocity.y > 0.0f) {
        c.position.y = c.goalPosition.y;
        c.velocity.y = 80.0f;
        c.jumpVelocity.y = -1.0f;  // the second, last hop
    } else {
        c.moveState = kLoopPauseState;
        c.velocity.y = 0.0f;
    }
}

// A fast dash downwards that brakes to a run.
void CCustomer::Moves::RemanExit(C& c, float dt) {
    c.position += c.leaveVector * (c.speed * dt);
    c.velocity = eng::Vec2();
    if (c.speed > 300.0f)
        c.speed *= kExitBrakePerFrame;
    if (c.speed < 400.0f)
        WobbleRotation(c, 5.0f, 40.0f);
    c.FaceRun();
    c.OutScreenDerete();
}

void CCustomer::MoveReman(float dt) {
    switch (moveState) {
    case kArriveState: Moves::RemanEntry(*this); break;
    case kWaitState: moveState = kWalkState; break;
    case kLoopPauseState:
        Moves::WobbleRotation(*this, 9.0f, 3.0f);
        Moves::DepartAfterLoop(*this);
        break;
    case kWalkState: Moves::RemanWalk(*this, dt); break;
    case kHopState: Moves::RemanHop(*this); break;
    case kLeavingState: Moves::RemanExit(*this, dt); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Types 9 and 24: dance on arrival, jump off when touched -------------

void CCustomer::Moves::KumityoExit(C& c, float dt, bool withBob) {
    if (c.jumpVelocity.y > 0.0f) {
        WobbleRotation(c, 5.0f, 10.0f);
        BounceOff(c, 100.0f, 150.0f);
        if (!(c.jumpVelocity.y > 0.0f))
            c.sprite->setRotation(0.0f);
        return;
    }
    if (withBob)
        AnchorBob(c, 0.05f, 15.0f);
    WobbleSkewY(c, 3.0f, 10.0f);
    c.Run(kSlowRunGrowthPerFrame, dt);
}

void CCustomer::Moves::KumityoPattern(C& c, float dt, bool withBob) {
    switch (c.moveState) {
    case kArriveState: c.moveState = kWalkState; break;
    case kWaitState: DepartToNext(c, kDancerDepartPercentPerFrame, 50.0f, 80.0f); break;
    case kWalkState:
        if (withBob)
            AnchorBob(c, 0.02f, 10.0f);
        WobbleSkewY(c, 2.0f, 16.0f);
        WalkToDance(c, dt);
        break;
    case kDanceState:
        WobbleSkewY(c, 2.0f, 16.0f);
        c.Dance(dt, kDanceFacing);
        break;
    case kLeavingState: KumityoExit(c, dt, withBob); break;
    default: break;
    }
    c.VelocityStep(dt);
}

void CCustomer::MoveKumityo(float dt) {
    Moves::KumityoPattern(*this, dt, false);
}

void CCustomer::MoveSakaya(float dt) {
    Moves::KumityoPattern(*this, dt, true);
}

// ---- Type 10: a hop and a card spin in, stops now and then ---------------

void CCustomer::Moves::ShatyoEntry(C& c, float dt) {
    c.Gravity(kGravityPerFrame);
    if (c.jumpVelocity.y >= 0.0f) {  // first fall
        if (IsBelowGoal(c)) {
            c.velocity.x = 0.0f;
            c.velocity.y = c.jumpVelocity.y * 0.9f;
            c.jumpVelocity.y = -1.0f;
            c.position.y = c.goalPosition.y;
        }
        return;
    }
    if (c.jumpVelocity.x != 0.0f) {  // one turn, then it holds
        float skew = Turn(c.sprite->getSkewY(), c.flagA ? 350.0f : -350.0f, 360.0f, dt);
        c.sprite->setSkewY(skew);
        if (std::fabs(skew) >= 360.0f)
            c.jumpVelocity.x = 0.0f;
    }
    if (IsBelowGoal(c)) {
        c.speed = Real(50.0f, 80.0f);
        c.moveState = kEntryHopsState;
        c.sprite->setRotation(0.0f);
        c.sprite->setSkewY(0.0f);
        c.velocity.y = Int(80, 100);
    }
}

void CCustomer::Moves::ShatyoHops(C& c) {
    c.Gravity(kGravityPerFrame);
    if (!IsBelowGoal(c))
        return;
    if (Chance(30)) {
        c.moveState = kWalkState;
        c.velocity = eng::Vec2();
    } else {
        c.velocity.y = Int(200, 230);
    }
}

void CCustomer::Moves::ShatyoWalk(C& c, float dt) {
    WobbleSkewY(c, 8.0f, 16.0f);
    c.Walk(dt);
    c.FaceGoal();
    if (c.Arrive(kArriveNear))
        c.moveState = kWaitState;
    else if (c.Depart(kStopPercentPerFrame))
        c.moveState = kStopState;
    else
        return;
    c.sprite->setRotation(0.0f);
    c.sprite->setSkewY(0.0f);
}

void CCustomer::Moves::ShatyoExit(C& c, float dt) {
    if (!(c.jumpVelocity.y > 0.0f)) {
        WobbleSkewY(c, 8.0f, 16.0f);
        c.Run(kRunGrowthPerFrame, dt);
        return;
    }
    c.sprite->setSkewY(Turn(c.sprite->getSkewY(), c.flagA ? 400.0f : -400.0f, 360.0f, dt));
    c.Gravity(kGravityPerFrame);
    if (IsBelowGoal(c)) {
        c.jumpVelocity.y = -c.jumpVelocity.y;
        c.jumpVelocity.x = -1.0f;
        c.velocity.y = 0.0f;
        c.sprite->setRotation(0.0f);
    }
}

void CCustomer::MoveShatyo(float dt) {
    switch (moveState) {
    case kArriveState: Moves::ShatyoEntry(*this, dt); break;
    case kEntryHopsState: Moves::ShatyoHops(*this); break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDepartPercentPerFrame, 50.0f, 80.0f); break;
    case kStopState:
        if (Moves::Chance(kStopEndPercentPerFrame)) {
            moveState = kWalkState;
            speed = Moves::Real(220.0f, 300.0f);
        }
        break;
    case kWalkState: Moves::ShatyoWalk(*this, dt); break;
    case kLeavingState: Moves::ShatyoExit(*this, dt); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 12: a dancer's walk, a half turn and back on arrival -----------

// The walk in ends in the half-turn hop, a later walk in the step back.
void CCustomer::Moves::BonOdoriWalk(C& c, float dt, bool walkIn) {
    AnchorBob(c, 0.02f, 7.0f);
    WobbleSkewX(c, 2.0f, 4.0f);
    c.FaceGoal();
    c.flagA = c.sprite->isFlippedX();
    c.Walk(dt);
    if (!c.Arrive(kArriveNear))
        return;
    if (walkIn) {
        c.moveState = kHalfTurnState;
        c.sprite->setSkewX(0.0f);
        c.velocity.y = 150.0f;
    } else {
        c.moveState = kSettleState;
        c.animTime = 0.0f;
    }
    c.speed = Int(15, 30);
}

// The hop sinks to 10 below the goal and stays there while the picture
// turns half round and back.
void CCustomer::Moves::BonOdoriTurn(C& c, float dt, bool back) {
    if (c.position.y >= c.goalPosition.y - 10.0f)
        c.Gravity(kSmallHopGravityPerFrame);
    else
        c.velocity.y = 0.0f;
    float skew = c.sprite->getSkewY();
    if (!back) {
        skew = Turn(skew, c.flagA ? 350.0f : -350.0f, 180.0f, dt);
        if (std::fabs(skew) >= 180.0f)
            c.moveState = kTurnBackState;
    } else {
        float turned = skew - std::copysign(350.0f * dt, skew);
        skew = turned * skew > 0.0f ? turned : 0.0f;
        if (skew == 0.0f) {
            c.moveState = kSettleState;
            c.velocity.y = 0.0f;
        }
    }
    c.sprite->setSkewY(skew);
}

void CCustomer::Moves::BonOdoriSettle(C& c, float dt) {
    AnchorBob(c, 0.02f, 7.0f);
    WobbleSkewX(c, 2.0f, 4.0f);
    if (c.animTime < 2.0f) {
        StepAway(c, 10.0f, dt);
        return;
    }
    c.Walk(dt);
    if (!c.Arrive(kArriveNear))
        return;
    c.SetNextGoalPoint();
    if (Chance(50)) {
        c.moveState = kWalkState;
        c.speed = Int(15, 30);
    } else {
        c.moveState = kWaitState;
    }
}

void CCustomer::MoveBonOdori(float dt) {
    switch (moveState) {
    case kArriveState: Moves::BonOdoriWalk(*this, dt, true); break;
    case kHalfTurnState: Moves::BonOdoriTurn(*this, dt, false); break;
    case kTurnBackState: Moves::BonOdoriTurn(*this, dt, true); break;
    case kWaitState:
        Moves::WobbleSkewX(*this, 2.0f, 4.0f);
        Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame);
        break;
    case kWalkState: Moves::BonOdoriWalk(*this, dt, false); break;
    case kSettleState: Moves::BonOdoriSettle(*this, dt); break;
    case kLeavingState:
        Moves::WobbleSkewX(*this, 8.0f, 16.0f);
        Run(Moves::kRunGrowthPerFrame, dt);
        break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 13: hops and rolls in, falls off the street when touched --------

void CCustomer::Moves::KouenEntry(C& c) {
    c.Gravity(kLightGravityPerFrame);
    // Type 13 rolls on at the height it entered at, kept in freeTarget.y.
    if (c.position.y < c.freeTarget.y) {
        c.velocity.y = 0.0f;
        c.velocity.x *= kRollDampingPerFrame;
        if (std::fabs(c.velocity.x) < 5.0f) {
            c.velocity = eng::Vec2();
            c.speed = Real(20.0f, 50.0f);
            c.moveState = kWaitState;
        }
    }
    if (std::fabs(c.velocity.x) > 5.0f) {
        c.sprite->setSkewY(c.animTime * c.jumpVelocity.y);
        c.jumpVelocity.y *= kRollSpinDampingPerFrame;
    } else {
        c.sprite->setSkewY(0.0f);
    }
}

void CCustomer::Moves::KouenExit(C& c) {
    c.Gravity(kGravityPerFrame);
    if (c.jumpVelocity.y > 0.0f) {
        if (IsBelowGoal(c)) {
            c.speed = Real(220.0f, 300.0f);
            c.velocity = eng::Vec2(c.velocity.x * 1.5f, Int(500, 600));
            c.jumpVelocity = eng::Vec2();
        }
    } else {
        WobbleRotation(c, 8.0f, 16.0f);
    }
    c.OutScreenDerete();
}

void CCustomer::MoveKouen(float dt) {
    switch (moveState) {
    case kArriveState: Moves::KouenEntry(*this); break;
    case kWaitState:
        Moves::WobbleRotation(*this, 10.0f, 2.0f);
        Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame);
        break;
    case kLoopPauseState:
        Moves::WobbleRotation(*this, 10.0f, 2.0f);
        Moves::DepartAfterLoop(*this);
        break;
    case kWalkState:
        Moves::WobbleRotation(*this, 10.0f, 2.0f);
        Moves::LoopWalkToPause(*this, dt, 20.0f, 50.0f);
        break;
    case kLeavingState: Moves::KouenExit(*this); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 14: dances on arrival, recoils and runs when touched -----------

void CCustomer::MoveTantei(float dt) {
    switch (moveState) {
    case kArriveState: moveState = kWalkState; break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDancerDepartPercentPerFrame, 50.0f, 300.0f); break;
    case kWalkState:
    case kDanceState: Moves::SwayingDance(*this, dt, Moves::kDanceFacing); break;
    case kLeavingState: {
        bool recoiling = animTime < Moves::kRecoilSeconds;
        Moves::WobbleRotation(*this, 5.0f, 30.0f);
        RecoilRun(Moves::kRunGrowthPerFrame, dt);
        if (recoiling)
            speed *=
                Moves::kRunGrowthPerFrame;  // unlike the other recoils, it gathers speed while stepping back
        break;
    }
    default: break;
    }
    VelocityStep(dt);
}
