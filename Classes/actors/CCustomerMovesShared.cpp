// CCustomer: the moves the 29 movement patterns share — walk, loop walk,
// facing, arrival, departure, gravity, bounce, runs, the arrival dance,
// wobbles, the free types' fades and course changes — and the compound
// moves of CCustomer::Moves that several patterns repeat. The patterns
// themselves are in the other CCustomerMoves*.cpp files.
#include <algorithm>
#include <cmath>

#include "actors/CCustomerMoves.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

GameManager* G() {
    return GameManager::GetInstance();
}

const float kBounceSideKept = 0.7f;  // of a hop's sideways speed at each bounce
const float kWindUpSeconds = 0.2f;   // the step back before a dash
const float kDashBrakePerFrame = 0.9f;
const float kDashStopPerSecond = 0.1f;
const float kDashNear = 30.0f;           // a dash that stops this close is done
const float kStepSlowPerSecond = 50.0f;  // the dashers' pace stepping back or strolling
const float kStepFastPerSecond = 80.0f;
const int kDashPercent = 50;                // of the departures of types 17, 26, 27; the others stroll
const float kHopRunSlowPerSecond = 220.0f;  // the run after the exit hop
const float kHopRunFastPerSecond = 300.0f;
const float kSwayRunGrowthPerFrame = 1.0f;  // it keeps its pace
const float kSwayRunPerSecond = 30.0f;      // up and down, as it sinks, on the way out
const float kSwayRunFrequency = 5.0f;
const float kSwayRunSinkPerSecond = 10.0f;
const float kSwayDegrees = 2.0f;  // the rock of types 3, 7 and 14 dancing and of the strollers
const float kSwayFrequency = 16.0f;
const float kAnchorMiddle = 0.5f;
const int kJitterDegrees = 3;
const float kOpaque = 255.0f;
const float kFlickerLow = 100.0f;  // type 21 dims to this
const float kFadeInPerSecond = 150.0f;
const float kFadeOutPerSecond = 80.0f;
const float kFlickerPerSecond = 100.0f;
const int kFlickerPercentPerFrame = 1;
const float kFreeBreakPercent = 40.0f;  // of the course changes of types 11 and 20

// A dance, in parts of its duration: the first step before 0.3 and again
// after 0.9, the second from 0.5 to 0.8 but at exactly 0.7, pauses between.
const float kFirstStepEnd = 0.3f;
const float kFirstStepAgain = 0.9f;
const float kSecondStepStart = 0.5f;
const float kSecondStepGap = 0.7f;
const float kSecondStepEnd = 0.8f;
const int kUpRightRolls = 51;  // rolls 0..50 step up and right first
const int kDanceEndPercentPerFrame = 1;

}  // namespace

// ---- Shared moves --------------------------------------------------------

void CCustomer::Walk(float dt) {
    // The direction is normalised, so the pace is the same at each distance: speed 60 and a dt of
    // 1/60 give a step of 1 unit. Nothing stops the step at the goal, which is why callers test
    // Arrive with a radius.
    position += (goalPosition - position).getNormalized() * (speed * dt);
}

// Aims at a point circling the goal at kLoopRadius, one turn per 2*pi of animTime, so the path
// curls in and does not settle on the goal. flagA swaps sine and cosine, which turns the circle
// the other way round.
void CCustomer::LoopWalk(float dt) {
    float a = std::cos(animTime);
    float b = std::sin(animTime);
    eng::Vec2 swing = flagA ? eng::Vec2(b, a) : eng::Vec2(a, b);
    position += (goalPosition - position + swing * Moves::kLoopRadius).getNormalized() * (speed * dt);
}

void CCustomer::FaceGoal() {
    sprite->setFlippedX(goalPosition.x - position.x >= 0.0f);
}

// A leaveVector with no sideways part counts as heading right, just as FaceGoal treats a goal
// straight above or below.
void CCustomer::FaceRun() {
    sprite->setFlippedX(leaveVector.x >= 0.0f);
}

bool CCustomer::Arrive(float radius) const {
    return position.distance(goalPosition) < radius;
}

bool CCustomer::Depart(float chance) {
    return G()->GetRandom(0.0f, 100.0f) < chance;
}

// Changes the velocity only; the position follows when VelocityStep runs. The amount is per call
// and is not scaled by dt.
void CCustomer::Gravity(float perFrame) {
    velocity.y -= perFrame;
}

// Each rebound is scaled from the last launch kept in jumpVelocity, not from the falling speed: a
// sideways 100 becomes 70, then 49. True means this rebound rises slower than stop. The velocity
// is set even then, so the caller has to end the hop, as EndEntryHop does.
bool CCustomer::Bounce(float stop) {
    if (!(position.y < goalPosition.y))
        return false;
    jumpVelocity.x *= kBounceSideKept;
    jumpVelocity.y *= Moves::kBounceRiseKept;
    velocity = jumpVelocity;
    // Back onto the goal height, or the next frame could still be below it and count as another
    // bounce.
    position.y = goalPosition.y;
    return jumpVelocity.y < stop;
}

void CCustomer::Run(float growthPerFrame, float dt) {
    position += leaveVector * (speed * dt);
    speed *= growthPerFrame;
    FaceRun();
    OutScreenDerete();
}

// Backs off along leaveVector until animTime reaches kRecoilSeconds, then runs forward. Speed
// grows only in the forward part. If animTime is already past the limit there is no recoil.
void CCustomer::RecoilRun(float growthPerFrame, float dt) {
    if (animTime < Moves::kRecoilSeconds) {
        position -= leaveVector * (speed * dt);
    } else {
        position += leaveVector * (speed * dt);
        speed *= growthPerFrame;
    }
    FaceRun();
    OutScreenDerete();
}

void CCustomer::VelocityStep(float dt) {
    position += velocity * dt;
}

// Swings by amplitude to each side of kWobbleCentre. frequency is in radians per unit of animTime,
// so 16 gives about 2.5 swings a second, and zeroing animTime restarts at the centre.
float CCustomer::Wobble(float amplitude, float frequency) const {
    return Moves::kWobbleCentre - amplitude * std::sin(frequency * animTime);
}

// Every pause frame draws a new variant and a new pace.
void CCustomer::Dance(float dt, const DanceStyle& style) {
    // Past its duration the dancer stands still, and only a roll of 0 lets it go on to waiting.
    // leaveVector keeps its last step meanwhile.
    if (animTime > style.duration) {
        if (G()->GetRandom(0, 100) < kDanceEndPercentPerFrame)
            moveState = kWaitState;
        return;
    }
    // With a duration of 2 the first step lasts until 0.6, the second runs from 1.0 to 1.6, and
    // the first returns after 1.8.
    float p = animTime / style.duration;
    bool first = p < kFirstStepEnd || p > kFirstStepAgain;
    bool second = (p > kSecondStepStart && p < kSecondStepGap) || (p > kSecondStepGap && p < kSecondStepEnd);
    if (first || second) {
        bool right;
        // Only pauses redraw the roll, so a variant holds for a whole step, but the second step
        // need not mirror the first.
        if (actionRoll < kUpRightRolls) {
            leaveVector = first ? eng::Vec2(style.small, style.large) : eng::Vec2(-style.small, -style.large);
            right = first;
        } else {
            leaveVector = first ? eng::Vec2(-style.large, style.small) : eng::Vec2(style.large, -style.small);
            right = !first;
        }
        if (style.withFacing)
            sprite->setFlippedX(right);
    } else {
        // A zero vector keeps the move below on the spot and tells IsDanceStepping that this is a
        // pause.
        leaveVector = eng::Vec2();
        if (style.resetRotation)
            sprite->setRotation(0.0f);
        actionRoll = G()->GetRandom(0, 100);
        speed = G()->GetRandom(style.pauseSpeedMin, style.pauseSpeedMax);
    }
    position += leaveVector * (speed * dt);
}

// The fade is kept as a real number: a frame's step is less than one unit
// of the sprite's 0..255 opacity.
void CCustomer::UpdateFadeOpacity(float dt) {
    if (subState == kFadeInSub) {
        // From 0 to full takes 1.7 seconds. The cap also keeps the value within a byte for the
        // cast below: 254 plus 2.5 would be 256.5.
        opacity = std::min(opacity + kFadeInPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = kShownSub;
    } else if (subState == kFadeOutSub) {
        // Starts from whatever opacity is reached, so a customer touched halfway through its
        // fade-in vanishes sooner. From full it takes about 3.2 seconds.
        opacity = std::max(opacity - kFadeOutPerSecond * dt, 0.0f);
        if (opacity <= 0.0f)
            isCanDelete = true;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
}

void CCustomer::UpdateFlickerOpacity(float dt) {
    // After the fade-in the cycle is dim, brighten, shown, and dim again. Fading out is not
    // entered from here: the exit move sets it, and it ends in deletion.
    switch (subState) {
    case kFadeInSub:
        opacity = std::min(opacity + kFadeInPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = kDimSub;
        break;
    case kShownSub:
        // Only a roll of 0 starts the next dimming, so the time at full opacity varies.
        if (G()->GetRandom(0, 100) < kFlickerPercentPerFrame)
            subState = kDimSub;
        break;
    case kDimSub:
        // The floor makes opacity land exactly on kFlickerLow, so the test below turns it round.
        // 255 down to 100 takes 1.55 seconds.
        opacity = std::max(opacity - kFlickerPerSecond * dt, kFlickerLow);
        if (opacity <= kFlickerLow)
            subState = kBrightenSub;
        break;
    case kBrightenSub:
        opacity = std::min(opacity + kFlickerPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = kShownSub;
        break;
    case kFadeOutSub:
        opacity = std::max(opacity - kFadeOutPerSecond * dt, 0.0f);
        if (opacity <= 0.0f)
            isCanDelete = true;
        break;
    default: break;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
}

// The wander moves call this after FreeCourseChange, so at a side the inward flagC replaces a
// freshly drawn one.
void CCustomer::FreeEdgeHandling(const FreeRanges& ranges) {
    if (!IsOutsideFreeArea())
        return;
    if (position.x < freeMoveMin.x)
        flagC = true;
    else if (position.x > freeMoveMax.x)
        flagC = false;
    float shift = isUp ? kUpperShift : 0.0f;
    if (position.y < freeMoveMin.y + shift || position.y > freeMoveMax.y + shift) {
        flagD = !flagD;
        // The drift adds up in velocity.y frame by frame; left in place, it would keep pushing
        // outwards long after flagD has turned.
        velocity.y = 0.0f;
    }
    speed = Moves::Int(ranges.speedMin, ranges.speedMax);
    SetLimitPosition();
    freeTarget = RandomFreePoint();
    changeTime = G()->GetRandom(ranges.changeMin, ranges.changeMax);
    // Restarts the course timer, so the new course gets its full changeTime before
    // FreeCourseChange acts.
    animTime = 0.0f;
}

// Does nothing until animTime passes changeTime, then redraws the whole course. It may also switch
// to the break state, so callers that care must check moveState afterwards.
void CCustomer::FreeCourseChange(const FreeRanges& ranges) {
    if (!(animTime > changeTime))
        return;
    flagD = DrawFlag();
    flagC = DrawFlag();
    speed = Moves::Int(ranges.speedMin, ranges.speedMax);
    flagA = DrawFlag();
    freeTarget = RandomFreePoint();
    changeTime = G()->GetRandom(ranges.changeMin, ranges.changeMax);
    animTime = 0.0f;
    if (G()->GetRandom(0.0f, 100.0f) < kFreeBreakPercent)
        moveState = kFreeBreakState;
}

// ---- The arrival dances ---------------------------------------------------

// duration, small, large, withFacing, resetRotation, pause speed range
const CCustomer::DanceStyle CCustomer::Moves::kDanceFacing = {2.0f, 0.05f, 0.2f, true, true, 50.0f, 80.0f};
const CCustomer::DanceStyle CCustomer::Moves::kDanceStill = {2.0f, 0.05f, 0.2f, false, true, 50.0f, 80.0f};
// Leaves facing and rotation alone, so a rotation the caller sets each frame also shows during the
// pauses.
const CCustomer::DanceStyle CCustomer::Moves::kSlowDance = {6.0f, 0.05f, 0.3f, false, false, 10.0f, 30.0f};

// ---- Draws and small pieces ----------------------------------------------

bool CCustomer::Moves::Chance(int percent) {
    return G()->GetRandom(0, 100) < percent;
}

float CCustomer::Moves::Real(float lo, float hi) {
    return G()->GetRandom(lo, hi);
}

// The int arguments pick the whole-number draw, unlike Real; the result is a float only to suit
// speeds and angles.
float CCustomer::Moves::Int(int lo, int hi) {
    return static_cast<float>(G()->GetRandom(lo, hi));
}

// The sign of the turn picks the bound: 355 plus 7 stops at 360, and -355 minus 7 at -360. limit
// is expected to be positive.
float CCustomer::Moves::Turn(float value, float degreesPerSecond, float limit, float dt) {
    value += degreesPerSecond * dt;
    return degreesPerSecond < 0.0f ? std::max(value, -limit) : std::min(value, limit);
}

void CCustomer::Moves::WobbleRotation(C& c, float amplitude, float frequency) {
    c.sprite->setRotation(c.Wobble(amplitude, frequency));
}

void CCustomer::Moves::WobbleSkewX(C& c, float amplitude, float frequency) {
    c.sprite->setSkewX(c.Wobble(amplitude, frequency));
}

void CCustomer::Moves::WobbleSkewY(C& c, float amplitude, float frequency) {
    c.sprite->setSkewY(c.Wobble(amplitude, frequency));
}

// Moves the anchor rather than the position, so the arrival and landing tests are not disturbed.
void CCustomer::Moves::AnchorBob(C& c, float amplitude, float frequency) {
    c.sprite->setAnchorPoint(
        eng::Vec2(kAnchorMiddle, kAnchorMiddle + amplitude * std::sin(frequency * c.animTime)));
}

// Each call sets a new angle instead of adding to the old one, so the shaking does not build up.
// The last angle stays until something else sets the rotation.
void CCustomer::Moves::JitterRotation(C& c) {
    c.sprite->setRotation(Int(-kJitterDegrees, kJitterDegrees));
}

void CCustomer::Moves::StepAway(C& c, float stepSpeed, float dt) {
    c.position += (c.position - c.goalPosition).getNormalized() * (stepSpeed * dt);
}

bool CCustomer::Moves::IsBelowGoal(const C& c) {
    return c.position.y < c.goalPosition.y;
}

// Unlike Bounce it stops dead: the height snaps to the goal, x is kept, and the cleared velocity
// keeps a later VelocityStep from sinking it again.
bool CCustomer::Moves::LandOnGoal(C& c) {
    if (!IsBelowGoal(c))
        return false;
    c.position.y = c.goalPosition.y;
    c.velocity = eng::Vec2();
    return true;
}

// ---- Waiting, walking and arriving ---------------------------------------

void CCustomer::Moves::DepartToNext(C& c, float chance, float speedLo, float speedHi) {
    if (!c.Depart(chance))
        return;
    c.speed = Real(speedLo, speedHi);
    c.moveState = kWalkState;
    c.SetNextGoalPoint();
}

void CCustomer::Moves::DepartSameGoal(C& c, float chance) {
    if (c.Depart(chance))
        c.moveState = kWalkState;
}

// Keeps the speed, which LoopWalkToPause has already drawn for the next walk, and redraws only the
// turning sense and the goal.
void CCustomer::Moves::DepartAfterLoop(C& c) {
    if (!c.Depart(kDepartPercentPerFrame))
        return;
    c.moveState = kWalkState;
    c.flagA = c.DrawFlag();
    c.SetNextGoalPoint();
}

void CCustomer::Moves::WalkInAndWait(C& c, float dt) {
    c.FaceGoal();
    c.Walk(dt);
    if (c.Arrive(kArriveNear)) {
        c.moveState = kWaitState;
        c.sprite->setSkewX(0.0f);
    }
}

void CCustomer::Moves::LoopWalkToPause(C& c, float dt, float speedLo, float speedHi) {
    c.LoopWalk(dt);
    c.FaceGoal();
    // LoopWalk steers for a circle of this same radius, so a smaller one might not be reached.
    if (c.Arrive(kLoopRadius)) {
        c.moveState = kLoopPauseState;
        c.speed = Real(speedLo, speedHi);
        c.sprite->setRotation(0.0f);
    }
}

void CCustomer::Moves::EndEntryHop(C& c, float speedLo, float speedHi) {
    c.speed = Real(speedLo, speedHi);
    c.moveState = kWalkState;
    // Bounce leaves a rebound in velocity even on the last landing; it must not carry over into
    // the walk.
    c.velocity = eng::Vec2();
}

void CCustomer::Moves::StartDance(C& c) {
    c.moveState = kDanceState;
    c.sprite->setRotation(0.0f);
    // Dance measures its steps from animTime, and its first step begins at once, before any pause
    // has drawn a roll. Hence both this and the roll are set here.
    c.animTime = 0.0f;
    c.actionRoll = G()->GetRandom(0, 100);
}

void CCustomer::Moves::DanceOrWait(C& c) {
    if (Chance(kDancePercent))
        StartDance(c);
    else
        c.moveState = kWaitState;
}

void CCustomer::Moves::WalkToDance(C& c, float dt) {
    c.Walk(dt);
    c.FaceGoal();
    if (c.Arrive(kArriveNear))
        DanceOrWait(c);
}

// The rock is set before Dance runs, so a style with resetRotation would still stand upright in
// its pauses. Any state but walking goes to Dance.
void CCustomer::Moves::SwayingDance(C& c, float dt, const DanceStyle& style) {
    WobbleRotation(c, kSwayDegrees, kSwayFrequency);
    if (c.moveState == kWalkState)
        WalkToDance(c, dt);
    else
        c.Dance(dt, style);
}

// The time test is needed because Dance leaves leaveVector at its last step once the duration has
// passed.
bool CCustomer::Moves::IsDanceStepping(const C& c, const DanceStyle& style) {
    return c.animTime <= style.duration && (c.leaveVector.x != 0.0f || c.leaveVector.y != 0.0f);
}

// ---- Wind-up and dash ----------------------------------------------------

void CCustomer::Moves::WindUp(C& c, float dt, float dashLo, float dashHi) {
    c.FaceGoal();
    // Relies on animTime being zeroed on entry, as DashBrake and DepartWindUp do. At their pace of
    // 50 to 80 the step back covers roughly 10 to 16 units.
    if (c.animTime < kWindUpSeconds) {
        StepAway(c, c.speed, dt);
        JitterRotation(c);
        return;
    }
    c.moveState = kDashState;
    c.animTime = 0.0f;
    c.speed = Real(dashLo, dashHi);
}

bool CCustomer::Moves::DashBrake(C& c, float dt) {
    c.sprite->setSkewX(0.0f);
    c.Walk(dt);
    // Braking fixes the reach of a dash: from 600 at 60 frames a second it covers about 100 units
    // in some 83 frames.
    c.speed *= kDashBrakePerFrame;
    // False means either still braking or stopped short of the goal, in which case another wind-up
    // has begun. True comes only with the change to waiting.
    if (!(c.speed < kDashStopPerSecond))
        return false;
    if (c.Arrive(kDashNear)) {
        c.moveState = kWaitState;
        return true;
    }
    c.moveState = kWindUpState;
    c.speed = Real(kStepSlowPerSecond, kStepFastPerSecond);
    c.animTime = 0.0f;
    return false;
}

void CCustomer::Moves::DepartWindUp(C& c, bool mayWalkAround) {
    if (!c.Depart(kDepartPercentPerFrame))
        return;
    c.speed = Real(kStepSlowPerSecond, kStepFastPerSecond);
    // When mayWalkAround is false no roll is made and it always winds up.
    c.moveState = !mayWalkAround || Chance(kDashPercent) ? kWindUpState : kStrollState;
    c.animTime = 0.0f;
    c.SetNextGoalPoint();
}

void CCustomer::Moves::WalkAround(C& c, float dt, bool faceAway) {
    WobbleRotation(c, kSwayDegrees, kSwayFrequency);
    c.Walk(dt);
    c.FaceGoal();
    // FaceGoal has just set the facing afresh, so this flip gives a steady result instead of
    // alternating each frame.
    if (faceAway)
        c.sprite->setFlippedX(!c.sprite->isFlippedX());
    if (c.Arrive(kArriveNear))
        c.moveState = kWaitState;
}

// ---- Exits ---------------------------------------------------------------

void CCustomer::Moves::RunNoFacing(C& c, float growthPerFrame, float dt) {
    c.position += c.leaveVector * (c.speed * dt);
    c.speed *= growthPerFrame;
    c.OutScreenDerete();
}

void CCustomer::Moves::SwayRun(C& c, float dt) {
    c.Run(kSwayRunGrowthPerFrame, dt);
    // Added on top of the step Run has made. The vertical rate runs from 20 up to 40 down, a sway
    // of about 6 units each way around a slow sinking.
    c.position.y +=
        (kSwayRunPerSecond * std::cos(kSwayRunFrequency * c.animTime) - kSwayRunSinkPerSecond) * dt;
}

bool CCustomer::Moves::HopThenRun(C& c, float dt) {
    // A positive jumpVelocity.y marks the hop as still under way. Only gravity is applied here, so
    // the caller has to move the customer by its velocity.
    if (c.jumpVelocity.y > 0.0f) {
        c.Gravity(kGravityPerFrame);
        if (IsBelowGoal(c)) {
            c.speed = Real(kHopRunSlowPerSecond, kHopRunFastPerSecond);
            c.velocity = eng::Vec2();
            // Ends the hop for good: the next call goes straight to the run. The landing frame
            // itself still returns false.
            c.jumpVelocity = eng::Vec2();
        }
        return false;
    }
    RunNoFacing(c, kRunGrowthPerFrame, dt);
    return true;
}
