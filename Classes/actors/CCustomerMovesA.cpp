// CCustomer: the movement patterns of types 0 to 7, and the entry bounce,
// arrival hop and exit bounce that types 0, 5, 16 and 25 share with them.
// Type 0 is the common waypoint pattern the others vary: enter, wait, walk
// from waypoint to waypoint, do something on arrival, run off when touched.
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"

namespace {

const float kBounceOffStopPerSecond = 30.0f;  // an exit hop ends below this
const float kEntryBounceStopPerSecond = 1.0f;
const float kEntryLandingKept = 0.9f;  // of the sideways speed at each landing
const float kEntryRestPerSecond = 0.5f;
const float kTiltDegreesPerSecond = 20.0f;
const float kTiltLimit = 15.0f;  // degrees

// Type 2 floats in, then sinks fast once its rise is spent.
const float kFloatInGravityPerFrame = 3.0f;
// This comes on top of the float-in pull, because DebuthinEntry calls Gravity twice on a sinking
// frame, with 3 and then with 65.
const float kSinkGravityPerFrame = 65.0f;
const float kSinkDampingPerFrame = 0.99f;

// Type 4 spins in, and after a figure of eight hops and lands again.
const int kFigureState = 6;
// These numbers share moveState with the common states, so they must differ from the other cases
// in MoveMushi's switch. A duplicate would not compile.
const int kFigureHopState = 1;
const float kSpinInGravityPerFrame = 5.0f;
const float kTumbleGravityPerFrame = 20.0f;  // the exit

// Types 5 and 25: a hop that turns into a slide on arrival.
const float kSlideStopPerSecond = 230.0f;  // type 5's hop turns into a slide below this
// Applied once per frame without dt, so the slide's length depends on the frame rate. From the
// hop's 40 it takes 60 frames to drop below the rest speed of 1.
const float kSlideDampingPerFrame = 0.94f;
const float kSlideRestPerSecond = 1.0f;

}  // namespace

// ---- Shared by several types ---------------------------------------------

// The entry hop bounces ever lower and slows at each landing until it rests.
void CCustomer::Moves::BounceIn(C& c, float speedLo, float speedHi) {
    c.Gravity(kGravityPerFrame);
    // A frame on which Bounce returns false leaves the sideways speed alone. Otherwise a tenth is
    // lost: 0.55 becomes 0.495, which is under the rest limit of 0.5 and ends the entry.
    if (!c.Bounce(kEntryBounceStopPerSecond))
        return;
    c.velocity.x *= kEntryLandingKept;
    if (std::fabs(c.velocity.x) < kEntryRestPerSecond)
        EndEntryHop(c, speedLo, speedHi);
}

// Sets off the hop but does not carry it out: the caller's kHopState must apply gravity and detect
// the landing. Types 0 and 16 differ here just in the range of the upward speed.
void CCustomer::Moves::HopWalk(C& c, float dt, int hopLo, int hopHi) {
    WobbleRotation(c, 8.0f, 16.0f);
    c.Walk(dt);
    c.FaceGoal();
    if (!c.Arrive(kArriveNear))
        return;
    c.moveState = kHopState;
    c.velocity.y = Int(hopLo, hopHi);
    // Type 0 does not touch the rotation during its hop, so a tilt left over from the walk's
    // wobble would stay until the next walk.
    c.sprite->setRotation(0.0f);
}

// Returns true if it used up the frame. A positive jumpVelocity.y marks a bounce in progress;
// clearing it at the end makes the next call return false, and the caller then starts to run. The
// frame that ends the bounce still returns true, so bounce and run never share a frame.
bool CCustomer::Moves::BounceOff(C& c, float speedLo, float speedHi) {
    if (!(c.jumpVelocity.y > 0.0f))
        return false;
    c.Gravity(kGravityPerFrame);
    if (c.Bounce(kBounceOffStopPerSecond)) {
        c.velocity = eng::Vec2();
        c.jumpVelocity = eng::Vec2();
        c.speed = Real(speedLo, speedHi);
    }
    return true;
}

void CCustomer::Moves::Tilt(C& c, float dt) {
    // flagA picks the side. At 20 degrees a second, the limit of 15 is 0.75 seconds away from
    // upright.
    c.sprite->setRotation(Turn(c.sprite->getRotation(),
                               c.flagA ? kTiltDegreesPerSecond : -kTiltDegreesPerSecond, kTiltLimit, dt));
}

// ---- Type 0 --------------------------------------------------------------

void CCustomer::MoveHanatare(float dt) {
    switch (moveState) {
    case kArriveState: Moves::BounceIn(*this, 220.0f, 300.0f); break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDepartPercentPerFrame, 220.0f, 300.0f); break;
    case kWalkState: Moves::HopWalk(*this, dt, 280, 350); break;
    case kHopState:
        Gravity(Moves::kHeavyGravityPerFrame);
        if (Moves::LandOnGoal(*this))
            moveState = kWaitState;
        break;
    case kLeavingState:
        Moves::WobbleRotation(*this, 8.0f, 16.0f);
        Run(Moves::kRunGrowthPerFrame, dt);
        break;
    default: break;
    }
    // The hop states change velocity and leave the move to this call, so a state added to the
    // switch should not step by velocity itself as well.
    VelocityStep(dt);
}

// ---- Type 1: backs off, then dashes at its goal --------------------------

void CCustomer::MoveTaisho(float dt) {
    switch (moveState) {
    case kArriveState: Moves::WalkInAndWait(*this, dt); break;
    // Types 17 and 26 pass true here and have a case for kStrollState. This switch has none, so a
    // customer put in that state would do nothing here.
    case kWaitState: Moves::DepartWindUp(*this, false); break;
    case kWindUpState: Moves::WindUp(*this, dt, 500.0f, 550.0f); break;
    case kDashState: Moves::DashBrake(*this, dt); break;
    case kLeavingState:
        Moves::JitterRotation(*this);
        RecoilRun(Moves::kDashRunGrowthPerFrame, dt);
        break;
    default: break;
    }
}

// ---- Type 2: floats in, then loops from point to point -------------------

void CCustomer::Moves::DebuthinEntry(C& c) {
    c.Gravity(kFloatInGravityPerFrame);
    // Tested after the first pull, so the frame on which the rise runs out already sinks. The
    // sideways drift then fades by 1 percent a frame, to about 55 percent after 60 frames.
    if (c.velocity.y <= 0.0f) {
        c.Gravity(kSinkGravityPerFrame);
        c.velocity.x *= kSinkDampingPerFrame;
    }
    if (LandOnGoal(c)) {
        // DepartSameGoal takes no speed range, unlike DepartToNext, so the speed of the first walk
        // has to be drawn on landing.
        c.speed = Real(30.0f, 50.0f);
        c.moveState = kWaitState;
    }
}

void CCustomer::MoveDebuthin(float dt) {
    switch (moveState) {
    case kArriveState: Moves::DebuthinEntry(*this); break;
    case kWaitState: Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame); break;
    case kLoopPauseState: Moves::DepartAfterLoop(*this); break;
    case kWalkState:
        Moves::WobbleSkewY(*this, 4.0f, 2.0f);
        Moves::LoopWalkToPause(*this, dt, 30.0f, 50.0f);
        break;
    case kLeavingState:
        Moves::SwayRun(*this, dt);
        Moves::WobbleSkewY(*this, 6.0f, 3.0f);
        break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 3: dances on arrival, bounces off when touched -----------------

void CCustomer::MoveShusai(float dt) {
    switch (moveState) {
    // There is no entry move: the first frame just switches to the walk, which uses the speed the
    // customer already has.
    case kArriveState: moveState = kWalkState; break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDancerDepartPercentPerFrame, 50.0f, 80.0f); break;
    case kWalkState:
    case kDanceState: Moves::SwayingDance(*this, dt, Moves::kDanceFacing); break;
    case kLeavingState:
        Moves::WobbleRotation(*this, 5.0f, 30.0f);
        if (!Moves::BounceOff(*this, 220.0f, 300.0f))
            Run(Moves::kRunGrowthPerFrame, dt);
        break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 4: spins in, figure of eight on arrival ------------------------

void CCustomer::Moves::MushiEntry(C& c, float dt) {
    c.Gravity(kSpinInGravityPerFrame);
    // The limit is two full turns, 1.44 seconds at 500 degrees a second. A landing before that
    // cuts the spin short by setting the rotation to 0.
    c.sprite->setRotation(Turn(c.sprite->getRotation(), c.flagA ? 500.0f : -500.0f, 720.0f, dt));
    if (LandOnGoal(c)) {
        c.sprite->setRotation(0.0f);
        c.speed = Real(220.0f, 300.0f);
        c.moveState = kWaitState;
    }
}

void CCustomer::Moves::MushiWalk(C& c, float dt) {
    WobbleRotation(c, 8.0f, 16.0f);
    c.LoopWalk(dt);
    c.FaceGoal();
    if (!c.Arrive(kLoopRadius))
        return;
    if (Chance(30)) {
        c.moveState = kLoopPauseState;
    } else {
        c.moveState = kFigureState;
        // The roll decides which way up the figure is drawn, and the clock restarts because
        // MushiFigure computes its path from animTime alone.
        c.actionRoll = static_cast<int>(Int(0, 100));
        c.animTime = 0.0f;
    }
    // Needed on both branches: neither the figure nor its hop draws a speed before the next walk.
    c.speed = Real(220.0f, 300.0f);
    c.sprite->setRotation(0.0f);
}

// The step is a speed, so the path is its integral: x runs 10 * (1 - cos 4t), from 0 to 20, while
// y swings 5 either way at twice the rate, which crosses over into an eight. One figure takes
// about 1.57 seconds, so the 3 seconds hold not quite two.
void CCustomer::Moves::MushiFigure(C& c, float dt) {
    float t = c.animTime;
    float side = c.actionRoll >= 50 ? -1.0f : 1.0f;
    eng::Vec2 step(40.0f * std::sin(4.0f * t), side * 40.0f * std::cos(8.0f * t));
    c.position += step * dt;
    // At t = 0 the sine is 0, and the customer keeps the facing it arrived with.
    if (step.x != 0.0f)
        c.sprite->setFlippedX(step.x > 0.0f);
    if (t >= 3.0f) {
        c.moveState = kFigureHopState;
        c.velocity.y = Int(350, 380);
        c.sprite->setRotation(0.0f);
        // The figure stops a few units off its starting height, so the hop remembers its own
        // take-off height for MushiLand instead of using the goal's.
        c.freeTarget.y = c.position.y;
    }
}

void CCustomer::Moves::MushiLand(C& c) {
    c.Gravity(kHeavyGravityPerFrame);
    if (c.position.y < c.freeTarget.y) {
        c.position.y = c.freeTarget.y;
        // Without this the VelocityStep at the end of MoveMushi would push the customer below the
        // height just restored.
        c.velocity = eng::Vec2();
        c.moveState = kLoopPauseState;
    }
}

void CCustomer::Moves::MushiExit(C& c, float dt) {
    c.Gravity(kTumbleGravityPerFrame);
    float r = c.sprite->getRotation();
    // The tumble follows the flight: leftward or straight turns at 150 degrees a second, rightward
    // at 300 the other way. velocity.x is not set here, so it must be in place when the exit
    // begins.
    c.sprite->setRotation(c.velocity.x <= 0.0f ? Turn(r, -150.0f, 380.0f, dt) : Turn(r, 300.0f, 380.0f, dt));
    c.OutScreenDerete();
}

void CCustomer::MoveMushi(float dt) {
    switch (moveState) {
    case kArriveState: Moves::MushiEntry(*this, dt); break;
    case kFigureHopState: Moves::MushiLand(*this); break;
    case kWaitState: Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame); break;
    case kLoopPauseState: Moves::DepartAfterLoop(*this); break;
    case kWalkState: Moves::MushiWalk(*this, dt); break;
    case kFigureState: Moves::MushiFigure(*this, dt); break;
    case kLeavingState: Moves::MushiExit(*this, dt); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Types 5 and 25: hop and slide on arrival, spin off when touched -----

void CCustomer::Moves::FlutistWalk(C& c, float dt) {
    WobbleRotation(c, 8.0f, 5.0f);
    c.Walk(dt);
    c.FaceGoal();
    if (!c.Arrive(kArriveNear))
        return;
    c.sprite->setRotation(0.0f);
    // The lower street's middle points 4 to 6 are walked through without a hop.
    if (!c.isUp && c.pointIndex >= 4 && c.pointIndex <= 6) {
        // Passing through kWaitState leaves the next departure and its speed to DepartToNext, as
        // after a hop.
        c.moveState = kWaitState;
        return;
    }
    c.moveState = kHopState;
    float side = c.goalPosition.x - c.position.x >= 0.0f ? 40.0f : -40.0f;
    c.velocity = eng::Vec2(side, Int(280, 350));
    // Keeps the launch velocity, since gravity wears down velocity.y in flight. FlutistHop takes
    // the rebound from this copy.
    c.jumpVelocity = c.velocity;
}

// Type 5 bounces once more before it slides; type 25 slides at once.
void CCustomer::Moves::FlutistHop(C& c, bool secondBounce) {
    // jumpVelocity.y holds the rise of the current hop and drops to 0 once the slide starts, so a
    // sliding customer is not landed again. With secondBounce, a landing scales it down and
    // relaunches until it falls under 230; launches of 280 to 350 start above that.
    if (IsBelowGoal(c) && c.jumpVelocity.y != 0.0f) {
        c.position.y = c.goalPosition.y;
        if (secondBounce) {
            c.jumpVelocity.y *= kBounceRiseKept;
            c.velocity = c.jumpVelocity;
            if (c.jumpVelocity.y < kSlideStopPerSecond) {
                c.velocity.y = 0.0f;
                c.jumpVelocity = eng::Vec2();
            }
        } else {
            c.jumpVelocity.y = 0.0f;
            c.velocity.y = 0.0f;
        }
    }
    if (!(c.jumpVelocity.y < kSlideStopPerSecond))
        return;
    c.velocity.x *= kSlideDampingPerFrame;
    c.velocity.y = 0.0f;
    if (std::fabs(c.velocity.x) < kSlideRestPerSecond) {
        c.velocity.x = 0.0f;
        c.moveState = kWaitState;
    }
}

void CCustomer::Moves::FlutistExit(C& c, float dt, bool secondBounce) {
    // jumpVelocity.y above 0 means the exit hop is still on; after that the customer runs.
    if (!(c.jumpVelocity.y > 0.0f)) {
        WobbleRotation(c, 5.0f, 30.0f);
        c.Run(kSlowRunGrowthPerFrame, dt);
        return;
    }
    // flagC records that the turn is done and must be false when the exit starts, or the turn is
    // skipped. At 600 degrees a second it takes 0.6 seconds, then Tilt takes over for the rest of
    // the hop.
    if (c.flagC) {
        Tilt(c, dt);
    } else {
        float skew = c.sprite->getSkewY() + (c.flagA ? 600.0f : -600.0f) * dt;
        c.flagC = std::fabs(skew) > 360.0f;  // one turn per exit
        c.sprite->setSkewY(c.flagC ? 0.0f : skew);
    }
    c.Gravity(kGravityPerFrame);
    // Type 5 bounces until it is too slow, while type 25 ends at its first landing on the goal.
    // Unlike BounceOff, no new speed is drawn for the run.
    bool ended = secondBounce ? c.Bounce(kBounceOffStopPerSecond) : LandOnGoal(c);
    if (ended) {
        c.velocity = eng::Vec2();
        c.jumpVelocity = eng::Vec2();
        // The run wobbles just the rotation, so a half-finished turn would otherwise stay in the
        // skew.
        c.sprite->setSkewY(0.0f);
        c.sprite->setRotation(0.0f);
    }
}

void CCustomer::Moves::FlutistPattern(C& c, float dt, bool secondBounce) {
    switch (c.moveState) {
    case kArriveState:
        Tilt(c, dt);
        BounceIn(c, 50.0f, 80.0f);
        break;
    case kWaitState: DepartToNext(c, kDepartPercentPerFrame, 50.0f, 80.0f); break;
    case kWalkState: FlutistWalk(c, dt); break;
    case kHopState:
        WobbleRotation(c, 8.0f, 5.0f);
        // Must come before FlutistHop, which clears velocity.y while sliding; the other way round,
        // the pull would sink the customer.
        c.Gravity(kLightGravityPerFrame);
        FlutistHop(c, secondBounce);
        break;
    case kLeavingState: FlutistExit(c, dt, secondBounce); break;
    default: break;
    }
    c.VelocityStep(dt);
}

void CCustomer::MoveHuehuki(float dt) {
    Moves::FlutistPattern(*this, dt, true);
}

void CCustomer::MoveTouryo(float dt) {
    Moves::FlutistPattern(*this, dt, false);
}

// ---- Type 6: loops between points, spins like a card when touched --------

void CCustomer::Moves::DekoExit(C& c, float dt) {
    // A positive jumpVelocity.x marks the card spin as pending. The spin takes 0.48 seconds at 750
    // degrees a second, and the early return holds back the run until the frame after it ends.
    if (c.jumpVelocity.x > 0.0f) {
        float skew = Turn(c.sprite->getSkewY(), c.flagA ? 750.0f : -750.0f, 360.0f, dt);
        c.sprite->setSkewY(skew);
        if (std::fabs(skew) >= 360.0f)
            c.jumpVelocity.x = 0.0f;
        return;
    }
    WobbleRotation(c, 2.0f, 16.0f);
    c.Run(kRunGrowthPerFrame, dt);
}

void CCustomer::MoveDeko(float dt) {
    switch (moveState) {
    case kArriveState:
        Gravity(Moves::kLightGravityPerFrame);
        if (Moves::LandOnGoal(*this)) {
            // Landing leads straight to the walk without a wait, so no departure has drawn a speed
            // yet.
            speed = Moves::Real(50.0f, 80.0f);
            moveState = kWalkState;
        }
        break;
    case kWaitState: Moves::DepartSameGoal(*this, Moves::kDepartPercentPerFrame); break;
    case kLoopPauseState: Moves::DepartAfterLoop(*this); break;
    case kWalkState:
        Moves::WobbleRotation(*this, 2.0f, 13.0f);
        Moves::LoopWalkToPause(*this, dt, 30.0f, 50.0f);
        break;
    case kLeavingState: Moves::DekoExit(*this, dt); break;
    default: break;
    }
    VelocityStep(dt);
}

// ---- Type 7: dances without turning, hops off when touched ----------------

void CCustomer::MoveOkame(float dt) {
    switch (moveState) {
    case kArriveState:
        Gravity(Moves::kLightGravityPerFrame);
        if (Moves::LandOnGoal(*this)) {
            // Drawn here for the first walk, which skips kWaitState; later walks get theirs from
            // DepartToNext, out of the same range.
            speed = Moves::Real(50.0f, 80.0f);
            moveState = kWalkState;
        }
        break;
    case kWaitState: Moves::DepartToNext(*this, Moves::kDancerDepartPercentPerFrame, 50.0f, 80.0f); break;
    case kWalkState:
    case kDanceState: Moves::SwayingDance(*this, dt, Moves::kDanceStill); break;
    case kLeavingState:
        // The wobble is added just on frames where HopThenRun returns true, the same split type 18
        // uses for its skew.
        if (Moves::HopThenRun(*this, dt))
            Moves::WobbleRotation(*this, 8.0f, 16.0f);
        break;
    default: break;
    }
    VelocityStep(dt);
}
