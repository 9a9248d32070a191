// CCustomer: the movement patterns of the waypoint types 15 to 27 but 20,
// 21 (free types, CCustomerMovesFree.cpp), 24 and 25 (variants of types 9
// and 5, with them). Types 15, 19 and 23 share one pattern, as do 17 and 26;
// type 27 is type 17 with a double hop.
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"

namespace {

const float kShrineRunGrowthPerFrame = 1.001f;  // types 15, 19, 23 barely speed up
const float kSlowHopGravityPerFrame = 2.0f;     // type 23's pirouette
const int kPirouetteEndPercentPerFrame = 1;     // once it has landed
const float kHighJumpGravityPerFrame = 25.0f;   // type 16
const float kDoubleHopGravityPerFrame = 80.0f;  // type 27

}  // namespace

// ---- Types 15, 19 and 23: slow walkers with a slow dance or a pirouette --

void CCustomer::Moves::ShrineWalk(C& c, float dt, bool bob, bool hop) {
    if (bob)
        AnchorBob(c, 0.01f, 5.0f);
    WobbleRotation(c, 2.0f, 3.0f);
    c.Walk(dt);
    c.FaceGoal();
    if (!c.Arrive(kArriveNear))
        return;
    if (!Chance(kDancePercent)) {
        c.moveState = kWaitState;
        return;
    }
    StartDance(c);
    if (hop) {
        c.velocity.y = Int(150, 180);
        c.goalPosition.y = c.position.y;
        c.flagC = false;  // the pirouette is still to come
        c.flagA = c.DrawFlag();
    }
}

void CCustomer::Moves::ShrineDance(C& c, float dt, bool bob) {
    if (bob)
        AnchorBob(c, 0.01f, 5.0f);
    c.Dance(dt, kSlowDance);
    if (IsDanceStepping(c, kSlowDance))
        WobbleRotation(c, 2.0f, 3.0f);
}

// A slow hop with one turn on the way down; the hop moves itself.
void CCustomer::Moves::MaikoHop(C& c, float dt) {
    c.Gravity(kSlowHopGravityPerFrame);
    if (IsBelowGoal(c)) {
        c.velocity.y = 0.0f;
        if (Chance(kPirouetteEndPercentPerFrame))
            c.moveState = kWaitState;
    }
    if (!c.flagC && c.velocity.y < 100.0f) {
        float skew = c.sprite->getSkewY() + (c.flagA ? 600.0f : -600.0f) * dt;
        c.flagC = std::fabs(skew) >= 360.0f;
        c.sprite->setSkewY(c.flagC ? 0.0f : skew);
    }
    c.VelocityStep(dt);
}

void CCustomer::Moves::ShrinePattern(C& c, float dt, bool bob, bool hop) {
    switch (c.moveState) {
    case kArriveState:
        if (bob)
            AnchorBob(c, 0.01f, 5.0f);
        WobbleRotation(c, 2.0f, 3.0f);
        WalkInAndWait(c, dt);
        break;
    case kWaitState: DepartToNext(c, kDancerDepartPercentPerFrame, 10.0f, 30.0f); break;
    case kWalkState: ShrineWalk(c, dt, bob, hop); break;
    case kDanceState:
        if (hop)
            MaikoHop(c, dt);
        else
            ShrineDance(c, dt, bob);
        break;
    case kLeavingState:
        if (bob)
            AnchorBob(c, 0.01f, 5.0f);
        WobbleRotation(c, 3.0f, 3.0f);
        c.RecoilRun(kShrineRunGrowthPerFrame, dt);
        break;
    default: break;
    }
}

void CCustomer::MoveMiko(float dt) {
    Moves::ShrinePattern(*this, dt, true, false);
}

void CCustomer::MoveMonoshiri(float dt) {
    Moves::ShrinePattern(*this, dt, false, false);
}

void CCustomer::MoveMaiko(float dt) {
    Moves::ShrinePattern(*this, dt, true, true);
}

// ---- Type 16: a card flip in and a high jump at every point --------------

void CCustomer::MoveKannushi(float dt) {
    switch (moveState) {
    case kArriveState:
        Moves::WobbleSkewY(*this, 10.0f, 25.0f);
        Gravity(Moves::kGravityPerFrame);
        if (Moves::LandOnGoal(*this)) {
            speed = Moves::Real(220.0f, 300.0f);
            moveState = kWalkState;
            sprite->setSkewY(0.0f);
        }
        break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDepartPercentPerFrame, 220.0f, 300.0f); break;
    case kWalkState: Moves::HopWalk(*this, dt, 500, 550); break;
    case kHopState:
        Moves::WobbleSkewY(*this, 25.0f, 25.0f);
        Gravity(kHighJumpGravityPerFrame);
        if (Moves::LandOnGoal(*this)) {
            moveState = kWaitState;
            sprite->setSkewY(0.0f);
        }
        break;
    case kLeavingState:
        Moves::WobbleSkewY(*this, 10.0f, 25.0f);
        Run(Moves::kRunGrowthPerFrame, dt);
        break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Types 17 and 26: dash or stroll from point to point ------------------

void CCustomer::Moves::KatyanPattern(C& c, float dt, bool faceAway) {
    switch (c.moveState) {
    case kArriveState: WalkInAndWait(c, dt); break;
    case kWaitState: DepartWindUp(c, true); break;
    case kWindUpState: WindUp(c, dt, 600.0f, 650.0f); break;
    case kDashState: DashBrake(c, dt); break;
    case kStrollState: WalkAround(c, dt, faceAway); break;
    case kLeavingState:
        JitterRotation(c);
        c.RecoilRun(kDashRunGrowthPerFrame, dt);
        break;
    default: break;
    }
}

void CCustomer::MoveKatyan(float dt) {
    Moves::KatyanPattern(*this, dt, false);
}

void CCustomer::MoveYanki(float dt) {
    Moves::KatyanPattern(*this, dt, true);
}

// ---- Type 18: a little loop on arrival, a flip when touched ---------------

void CCustomer::Moves::MamaLoop(C& c, float dt) {
    WobbleSkewY(c, 2.0f, 10.0f);
    float t = c.animTime;
    if (t >= 1.3f) {
        c.moveState = kWaitState;
        c.sprite->setRotation(0.0f);
        return;
    }
    eng::Vec2 step = c.actionRoll >= 50 ? eng::Vec2(40.0f * std::cos(4.0f * t), 15.0f * std::sin(4.0f * t))
                                        : eng::Vec2(40.0f * std::sin(4.0f * t), 15.0f * std::cos(4.0f * t));
    c.position += step * dt;
    if (step.x != 0.0f)
        c.sprite->setFlippedX(step.x > 0.0f);
}

void CCustomer::Moves::MamaExit(C& c, float dt) {
    if (c.jumpVelocity.y > 0.0f) {
        // Only a roll of exactly 1 flips the other way.
        float rate = c.actionRoll == 1 ? 800.0f : -800.0f;
        c.sprite->setSkewY(Turn(c.sprite->getSkewY(), rate, 360.0f, dt));
    }
    if (HopThenRun(c, dt))
        WobbleSkewY(c, 8.0f, 16.0f);
}

void CCustomer::MoveMama(float dt) {
    switch (moveState) {
    case kArriveState:
        Gravity(Moves::kLightGravityPerFrame);
        if (Moves::LandOnGoal(*this)) {
            speed = Moves::Real(20.0f, 40.0f);
            moveState = kWalkState;
        }
        break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDancerDepartPercentPerFrame, 20.0f, 40.0f); break;
    case kWalkState:
        Moves::WobbleSkewY(*this, 2.0f, 10.0f);
        Moves::WalkToDance(*this, dt);
        break;
    case kDanceState: Moves::MamaLoop(*this, dt); break;
    case kLeavingState: Moves::MamaExit(*this, dt); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 22: loops between points, sways off when touched ---------------

void CCustomer::MoveBatyan(float dt) {
    switch (moveState) {
    case kArriveState: moveState = kWalkState; break;
    case kWaitState: Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame); break;
    case kLoopPauseState: Moves::DepartAfterLoop(*this); break;
    case kWalkState:
        Moves::WobbleRotation(*this, 4.0f, 3.0f);
        Moves::LoopWalkToPause(*this, dt, 10.0f, 30.0f);
        break;
    case kLeavingState:
        Moves::SwayRun(*this, dt);
        Moves::WobbleRotation(*this, 3.0f, 3.0f);
        break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 27: type 17 with a double hop wherever it stops -----------------

// Waiting moves itself: a hop set up on arrival lands, hops once more and
// only then may the customer leave.
void CCustomer::Moves::ZyunsaWait(C& c, float dt) {
    c.Gravity(kDoubleHopGravityPerFrame);
    if (IsBelowGoal(c)) {
        if (c.jumpVelocity.y > 0.0f) {
            c.velocity.y = c.jumpVelocity.y;
            c.jumpVelocity.y = -1.0f;
        } else {
            c.velocity.y = 0.0f;
            DepartWindUp(c, true);
        }
    }
    c.VelocityStep(dt);
}

void CCustomer::MoveZyunsa(float dt) {
    switch (moveState) {
    case kArriveState:
        Moves::WalkInAndWait(*this, dt);
        if (moveState == kWaitState)
            goalPosition.y = position.y;
        break;
    case kWaitState: Moves::ZyunsaWait(*this, dt); break;
    case kWindUpState: Moves::WindUp(*this, dt, 600.0f, 650.0f); break;
    case kDashState:
        if (Moves::DashBrake(*this, dt)) {
            velocity.y = Moves::Int(600, 650);
            jumpVelocity.y = velocity.y;
            goalPosition.y = position.y;
            flagC = false;
        }
        break;
    case kStrollState:
        Moves::WalkAround(*this, dt, false);
        if (moveState == kWaitState)
            goalPosition.y = position.y;
        break;
    case kLeavingState:
        Moves::JitterRotation(*this);
        RecoilRun(Moves::kDashRunGrowthPerFrame, dt);
        break;
    default: break;
    }
}
