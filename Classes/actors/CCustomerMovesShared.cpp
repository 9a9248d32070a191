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

const float kLoopRadius = 50.0f;    // how wide the loop walk swings
const float kArriveNear = 10.0f;    // a walker stands at its goal
const float kRecoilSeconds = 0.2f;  // the step back before an exit run
const float kWindUpSeconds = 0.2f;  // the step back before a dash
const float kDashBrakePerFrame = 0.9f;
const float kDashStopSpeed = 0.1f;
const float kDashNear = 30.0f;  // a dash that stops this close is done
const float kOpaque = 255.0f;
const float kFlickerLow = 100.0f;  // type 21 dims to this
const float kFadeInPerSecond = 150.0f;
const float kFadeOutPerSecond = 80.0f;
const float kFlickerPerSecond = 100.0f;
const int kFlickerChance = 1;  // per frame, of 101

}  // namespace

// ---- Shared moves --------------------------------------------------------

void CCustomer::Walk(float dt) {
    position += (goalPosition - position).getNormalized() * (speed * dt);
}

void CCustomer::LoopWalk(float dt) {
    float a = std::cos(animTime);
    float b = std::sin(animTime);
    eng::Vec2 swing = flagA ? eng::Vec2(b, a) : eng::Vec2(a, b);
    position += (goalPosition - position + swing * kLoopRadius).getNormalized() * (speed * dt);
}

void CCustomer::FaceGoal() {
    sprite->setFlippedX(goalPosition.x - position.x >= 0.0f);
}

void CCustomer::FaceRun() {
    sprite->setFlippedX(leaveVector.x >= 0.0f);
}

bool CCustomer::Arrive(float radius) const {
    return position.distance(goalPosition) < radius;
}

bool CCustomer::Depart(float chance) {
    return G()->GetRandom(0.0f, 100.0f) < chance;
}

void CCustomer::Gravity(float perFrame) {
    velocity.y -= perFrame;
}

bool CCustomer::Bounce(float stop) {
    if (!(position.y < goalPosition.y))
        return false;
    jumpVelocity.x *= 0.7f;
    jumpVelocity.y *= 0.8f;
    velocity = jumpVelocity;
    position.y = goalPosition.y;
    return jumpVelocity.y < stop;
}

void CCustomer::Run(float growthPerFrame, float dt) {
    position += leaveVector * (speed * dt);
    speed *= growthPerFrame;
    FaceRun();
    OutScreenDerete();
}

void CCustomer::RecoilRun(float growthPerFrame, float dt) {
    if (animTime < kRecoilSeconds) {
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

float CCustomer::Wobble(float amplitude, float frequency) const {
    return 0.5f - amplitude * std::sin(frequency * animTime);
}

// The dance steps in two windows of its duration and pauses between them;
// every pause frame draws a new variant and a new pace.
void CCustomer::Dance(float dt, const DanceStyle& style) {
    if (animTime > style.duration) {
        if (G()->GetRandom(0, 100) < 1)
            moveState = 3;
        return;
    }
    float p = animTime / style.duration;
    bool first = p < 0.3f || p > 0.9f;
    bool second = (p > 0.5f && p < 0.7f) || (p > 0.7f && p < 0.8f);
    if (first || second) {
        bool right;
        if (actionRoll < 51) {
            leaveVector = first ? eng::Vec2(style.small, style.large) : eng::Vec2(-style.small, -style.large);
            right = first;
        } else {
            leaveVector = first ? eng::Vec2(-style.large, style.small) : eng::Vec2(style.large, -style.small);
            right = !first;
        }
        if (style.withFacing)
            sprite->setFlippedX(right);
    } else {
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
    if (subState == 0) {
        opacity = std::min(opacity + kFadeInPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = 1;
    } else if (subState == 4) {
        opacity = std::max(opacity - kFadeOutPerSecond * dt, 0.0f);
        if (opacity <= 0.0f)
            isCanDelete = true;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
}

void CCustomer::UpdateFlickerOpacity(float dt) {
    switch (subState) {
    case 0:
        opacity = std::min(opacity + kFadeInPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = 2;
        break;
    case 1:
        if (G()->GetRandom(0, 100) < kFlickerChance)
            subState = 2;
        break;
    case 2:
        opacity = std::max(opacity - kFlickerPerSecond * dt, kFlickerLow);
        if (opacity <= kFlickerLow)
            subState = 3;
        break;
    case 3:
        opacity = std::min(opacity + kFlickerPerSecond * dt, kOpaque);
        if (opacity >= kOpaque)
            subState = 1;
        break;
    case 4:
        opacity = std::max(opacity - kFadeOutPerSecond * dt, 0.0f);
        if (opacity <= 0.0f)
            isCanDelete = true;
        break;
    default: break;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
}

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
        velocity.y = 0.0f;
    }
    speed = Moves::Int(ranges.speedMin, ranges.speedMax);
    SetLimitPosition();
    freeTarget = RandomFreePoint();
    changeTime = G()->GetRandom(ranges.changeMin, ranges.changeMax);
    animTime = 0.0f;
}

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
    if (G()->GetRandom(0.0f, 100.0f) < 40.0f)
        moveState = 3;
}

// ---- The arrival dances ---------------------------------------------------

// duration, small, large, withFacing, resetRotation, pause speed range
const CCustomer::DanceStyle CCustomer::Moves::kDanceFacing = {2.0f, 0.05f, 0.2f, true, true, 50.0f, 80.0f};
const CCustomer::DanceStyle CCustomer::Moves::kDanceStill = {2.0f, 0.05f, 0.2f, false, true, 50.0f, 80.0f};
const CCustomer::DanceStyle CCustomer::Moves::kSlowDance = {6.0f, 0.05f, 0.3f, false, false, 10.0f, 30.0f};

// ---- Draws and small pieces ----------------------------------------------

bool CCustomer::Moves::Chance(int percent) {
    return G()->GetRandom(0, 100) < percent;
}

float CCustomer::Moves::Real(float lo, float hi) {
    return G()->GetRandom(lo, hi);
}

float CCustomer::Moves::Int(int lo, int hi) {
    return static_cast<float>(G()->GetRandom(lo, hi));
}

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

void CCustomer::Moves::AnchorBob(C& c, float amplitude, float frequency) {
    c.sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f + amplitude * std::sin(frequency * c.animTime)));
}

void CCustomer::Moves::JitterRotation(C& c) {
    c.sprite->setRotation(Int(-3, 3));
}

void CCustomer::Moves::StepAway(C& c, float stepSpeed, float dt) {
    c.position += (c.position - c.goalPosition).getNormalized() * (stepSpeed * dt);
}

bool CCustomer::Moves::IsBelowGoal(const C& c) {
    return c.position.y < c.goalPosition.y;
}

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
    c.moveState = 5;
    c.SetNextGoalPoint();
}

void CCustomer::Moves::DepartSameGoal(C& c, float chance) {
    if (c.Depart(chance))
        c.moveState = 5;
}

void CCustomer::Moves::DepartAfterLoop(C& c) {
    if (!c.Depart(1.0f))
        return;
    c.moveState = 5;
    c.flagA = c.DrawFlag();
    c.SetNextGoalPoint();
}

void CCustomer::Moves::WalkInAndWait(C& c, float dt) {
    c.FaceGoal();
    c.Walk(dt);
    if (c.Arrive(kArriveNear)) {
        c.moveState = 3;
        c.sprite->setSkewX(0.0f);
    }
}

void CCustomer::Moves::LoopWalkToPause(C& c, float dt, float speedLo, float speedHi) {
    c.LoopWalk(dt);
    c.FaceGoal();
    if (c.Arrive(kLoopRadius)) {
        c.moveState = 4;
        c.speed = Real(speedLo, speedHi);
        c.sprite->setRotation(0.0f);
    }
}

void CCustomer::Moves::EndEntryHop(C& c, float speedLo, float speedHi) {
    c.speed = Real(speedLo, speedHi);
    c.moveState = 5;
    c.velocity = eng::Vec2();
}

void CCustomer::Moves::StartDance(C& c) {
    c.moveState = 6;
    c.sprite->setRotation(0.0f);
    c.animTime = 0.0f;
    c.actionRoll = G()->GetRandom(0, 100);
}

void CCustomer::Moves::DanceOrWait(C& c) {
    if (Chance(80))
        StartDance(c);
    else
        c.moveState = 3;
}

void CCustomer::Moves::WalkToDance(C& c, float dt) {
    c.Walk(dt);
    c.FaceGoal();
    if (c.Arrive(kArriveNear))
        DanceOrWait(c);
}

void CCustomer::Moves::SwayingDance(C& c, float dt, const DanceStyle& style) {
    WobbleRotation(c, 2.0f, 16.0f);
    if (c.moveState == 5)
        WalkToDance(c, dt);
    else
        c.Dance(dt, style);
}

bool CCustomer::Moves::IsDanceStepping(const C& c, const DanceStyle& style) {
    return c.animTime <= style.duration && (c.leaveVector.x != 0.0f || c.leaveVector.y != 0.0f);
}

// ---- Wind-up and dash ----------------------------------------------------

void CCustomer::Moves::WindUp(C& c, float dt, float dashLo, float dashHi) {
    c.FaceGoal();
    if (c.animTime < kWindUpSeconds) {
        StepAway(c, c.speed, dt);
        JitterRotation(c);
        return;
    }
    c.moveState = 6;
    c.animTime = 0.0f;
    c.speed = Real(dashLo, dashHi);
}

bool CCustomer::Moves::DashBrake(C& c, float dt) {
    c.sprite->setSkewX(0.0f);
    c.Walk(dt);
    c.speed *= kDashBrakePerFrame;
    if (!(c.speed < kDashStopSpeed))
        return false;
    if (c.Arrive(kDashNear)) {
        c.moveState = 3;
        return true;
    }
    c.moveState = 5;
    c.speed = Real(50.0f, 80.0f);
    c.animTime = 0.0f;
    return false;
}

void CCustomer::Moves::DepartWindUp(C& c, bool mayWalkAround) {
    if (!c.Depart(1.0f))
        return;
    c.speed = Real(50.0f, 80.0f);
    c.moveState = !mayWalkAround || Chance(50) ? 5 : 7;
    c.animTime = 0.0f;
    c.SetNextGoalPoint();
}

void CCustomer::Moves::WalkAround(C& c, float dt, bool faceAway) {
    WobbleRotation(c, 2.0f, 16.0f);
    c.Walk(dt);
    c.FaceGoal();
    if (faceAway)
        c.sprite->setFlippedX(!c.sprite->isFlippedX());
    if (c.Arrive(kArriveNear))
        c.moveState = 3;
}

// ---- Exits ---------------------------------------------------------------

void CCustomer::Moves::RunNoFacing(C& c, float growthPerFrame, float dt) {
    c.position += c.leaveVector * (c.speed * dt);
    c.speed *= growthPerFrame;
    c.OutScreenDerete();
}

void CCustomer::Moves::SwayRun(C& c, float dt) {
    c.Run(1.0f, dt);
    c.position.y += (30.0f * std::cos(5.0f * c.animTime) - 10.0f) * dt;
}

bool CCustomer::Moves::HopThenRun(C& c, float dt) {
    if (c.jumpVelocity.y > 0.0f) {
        c.Gravity(15.0f);
        if (IsBelowGoal(c)) {
            c.speed = Real(220.0f, 300.0f);
            c.velocity = eng::Vec2();
            c.jumpVelocity = eng::Vec2();
        }
        return false;
    }
    RunNoFacing(c, 1.1f, dt);
    return true;
}
