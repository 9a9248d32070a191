// CFeverChara: the fade, the hops with their turns at the box's edges, the
// sparkle trail, the minute of life and the leaving bounce.
#include "actors/CFeverChara.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/ActorSprite.h"
#include "actors/CCustomer.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

const char* const kPicture = "cha_31_01.png";
// clang-format off
const char* const feverEffect[] = {
    "effect01_01.png",
    "effect01_02.png",
    "effect01_03.png",
    "effect01_04.png",
    "effect01_05.png",
    "effect01_06.png",
};
// clang-format on
const int kSparkleFrames = 6;

const int kStartState = 0;
const int kHopState = 5;
const int kHopBackState = 6;
const int kFadeInSub = 0;
const int kShownSub = 1;
const int kFadeOutSub = 4;

const float kScale = 1.5f;
const float kZOrder = 130.0f;
const float kSparkleZOrder = 129.0f;
const float kLifeSeconds = 60.0f;
const int64_t kLeaveBeforeEndSeconds = 60;  // of the attraction
const float kSparkleFrameSeconds = 0.1f;
const float kSparkleEverySeconds = 0.3f;
const float kFadeInPerSecond = 150.0f;
const float kFadeOutPerSecond = 80.0f;
// Velocities are per second, but the fall and the leaving hops' growth act
// per frame and assume 60 frames a second.
const float kFallPerFrame = 3.0f;
const float kTopPushPerFrame = 5.0f;  // pressed against the box's top
const float kExitGrowthPerLanding = 1.01f;
const float kWobbleCentre = 0.5f;  // degrees
const float kWobbleDegrees = 3.0f;
const float kWobbleRate = 5.0f;             // radians per second
const float kScreenMiddle = 320.0f;         // the first hop heads this way
const float kEdgeBand = 100.0f;             // near the box's top or bottom the landings move inwards
const float kLandingShiftPerFrame = 30.0f;  // while in that band
const float kLandingAbove = 50.0f;          // a hop lands this much higher ...
const float kLandingBelow = 30.0f;          // ... or, at even odds, this much lower
const float kSparkleRise = 60.0f;           // above or below the character
const float kSparkleAhead = 70.0f;          // to either side
const int kLowerLandingPercent = 50;

GameManager* Game() {
    return GameManager::GetInstance();
}

float DrawInt(int lo, int hi) {
    return static_cast<float>(Game()->GetRandom(lo, hi));
}

}  // namespace

CFeverChara::CFeverChara()
    : moveState(kStartState),
      subState(kFadeInSub),
      sprite(nullptr),
      effectSprites{},
      effectTimes{},
      effectFrameTime(kSparkleFrameSeconds),
      lifeLeft(kLifeSeconds),
      speed(0.0f),
      animTime(0.0f),
      isRight(false),
      effectTimer(0.0f),
      isCanDelete(false),
      landingY(0.0f),
      opacity(0.0f) {
    GameManager* g = Game();
    sprite = eng::Sprite::create(kPicture);
    sprite->retain();
    float x = g->GetRandom(CCustomer::freeMoveMin.x, CCustomer::freeMoveMax.x);
    float y = g->GetRandom(CCustomer::freeMoveMin.y, CCustomer::freeMoveMax.y);
    position = eng::Vec2(x, y);
    isRight = g->GetRandom(0, 100) >= 50;  // replaced at the first frame
    sprite->setOpacity(0);
    speed = DrawInt(100, 150);
    ShowActorSprite(sprite, position, kZOrder);
    sprite->setScale(kScale);
}

CFeverChara::~CFeverChara() {
    RemoveSprite();
}

void CFeverChara::Update(float dt) {
    TakeLeaveAnswer();
    if (isCanDelete || !sprite)
        return;
    UpdateSparkles(dt);
    sprite->setRotation(kWobbleCentre - kWobbleDegrees * std::sin(kWobbleRate * animTime));
    UpdateOpacity(dt);
    Move(dt);
    if (moveState != kLeavingState) {
        position += velocity * dt;
        CheckLeave();
    }
    animTime += dt;
    if (effectTimer > kSparkleEverySeconds)
        StartSparkle();
    effectTimer += dt;
    Place();
    lifeLeft -= dt;
}

// The reward prompt was answered: whichever the answer, it goes.
void CFeverChara::TakeLeaveAnswer() {
    GameManager* g = Game();
    if (!g->feverCharaLeave)
        return;
    moveState = kLeavingState;
    g->feverCharaLeave = false;
}

void CFeverChara::UpdateSparkles(float dt) {
    for (int k = 0; k < kSparkleSlots; ++k) {
        if (!effectSprites[k])
            continue;
        int frame = static_cast<int>(effectTimes[k] / effectFrameTime);
        if (frame < kSparkleFrames) {
            effectSprites[k]->setTexture(feverEffect[frame]);
            effectTimes[k] += dt;
        } else {
            ReleaseActorSprite(effectSprites[k]);
            effectTimes[k] = 0.0f;
        }
    }
}

void CFeverChara::UpdateOpacity(float dt) {
    if (subState == kFadeInSub) {
        opacity += kFadeInPerSecond * dt;
        if (opacity >= 255.0f) {
            opacity = 255.0f;
            subState = kShownSub;
        }
    } else if (subState == kFadeOutSub) {
        opacity -= kFadeOutPerSecond * dt;
        if (opacity <= 0.0f) {
            opacity = 0.0f;
            isCanDelete = true;
        }
    }
    const uint8_t shown = static_cast<uint8_t>(opacity);
    sprite->setOpacity(shown);
    for (eng::Sprite* s : effectSprites) {
        if (s)
            s->setOpacity(shown);
    }
}

void CFeverChara::Move(float dt) {
    switch (moveState) {
    case kStartState: StartHopping(); break;
    case kHopState: Hop(dt, false); break;
    case kHopBackState: Hop(dt, true); break;
    case kLeavingState: Leave(dt); break;
    default: break;
    }
}

void CFeverChara::StartHopping() {
    moveState = kHopState;
    velocity.y = DrawInt(150, 200);
    landingY = DrawLanding();
    isRight = position.x < kScreenMiddle;
}

// A hop turns the character round when it lands; the hop back that follows
// keeps the direction. Both land nearer the middle when close to the top or
// the bottom of the box.
void CFeverChara::Hop(float dt, bool back) {
    HopSideways(dt);
    if (back)
        CorrectLandingNearEdges();
    if (velocity.y < 0.0f && position.y < landingY)
        Land(back);
    if (!back)
        CorrectLandingNearEdges();
    KeepInBox();
}

void CFeverChara::Land(bool back) {
    if (back) {
        moveState = kHopState;
        velocity.y = DrawInt(150, 200);
        speed = DrawInt(100, 150);
    } else {
        moveState = kHopBackState;
        speed = DrawInt(100, 150);
        velocity.y = DrawInt(150, 200);
        isRight = !isRight;
    }
    landingY = DrawLanding();
}

void CFeverChara::HopSideways(float dt) {
    sprite->setFlippedX(isRight);
    position.x += (isRight ? speed : -speed) * dt;
    velocity.y -= kFallPerFrame;
}

void CFeverChara::CorrectLandingNearEdges() {
    if (position.y < CCustomer::freeMoveMin.y + kEdgeBand)
        landingY += kLandingShiftPerFrame;
    if (position.y > CCustomer::freeMoveMax.y - kEdgeBand)
        landingY -= kLandingShiftPerFrame;
}

// At a side edge it turns inwards.
void CFeverChara::KeepInBox() {
    const eng::Vec2& lo = CCustomer::freeMoveMin;
    const eng::Vec2& hi = CCustomer::freeMoveMax;
    if (position.x >= lo.x && position.x <= hi.x && position.y >= lo.y && position.y <= hi.y)
        return;
    if (position.x < lo.x)
        isRight = true;
    else if (position.x > hi.x)
        isRight = false;
    SetLimitPosition();
}

// The left limit is 0, not the box's 25, as for the free-moving visitors.
void CFeverChara::SetLimitPosition() {
    position.x = std::min(std::max(position.x, 0.0f), CCustomer::freeMoveMax.x);
    if (position.y > CCustomer::freeMoveMax.y) {
        position.y = CCustomer::freeMoveMax.y;
        velocity.y -= kTopPushPerFrame;
    }
    if (position.y < CCustomer::freeMoveMin.y)
        position.y = CCustomer::freeMoveMin.y;
}

// Ever higher, faster bounces while it fades, out of the box if it gets there.
void CFeverChara::Leave(float dt) {
    HopSideways(dt);
    if (velocity.y < 0.0f && position.y < landingY) {
        speed *= kExitGrowthPerLanding;
        velocity.y = DrawInt(550, 580);
        landingY = position.y + kLandingAbove;
    }
    subState = kFadeOutSub;
    position += velocity * dt;
}

void CFeverChara::CheckLeave() {
    const GameManager* g = Game();
    int64_t left = int64_t{g->GetCreateTimeMax()} - g->GetCreateElapsedTime();
    if (left < kLeaveBeforeEndSeconds || lifeLeft < 0.0f)
        moveState = kLeavingState;
}

float CFeverChara::DrawLanding() const {
    bool lower = Game()->GetRandom(0, 100) < kLowerLandingPercent;
    return position.y + (lower ? -kLandingBelow : kLandingAbove);
}

// Into the first free slot; with all three busy the 0.3 s wait starts again.
void CFeverChara::StartSparkle() {
    effectTimer = 0.0f;
    for (int k = 0; k < kSparkleSlots; ++k) {
        if (effectSprites[k])
            continue;
        eng::Sprite* s = eng::Sprite::create(feverEffect[0]);
        s->retain();
        s->setOpacity(static_cast<uint8_t>(opacity));
        ShowActorSprite(s, SparklePlace(position.x - sprite->getPositionX()), kSparkleZOrder);
        effectSprites[k] = s;
        effectTimes[k] = 0.0f;
        return;
    }
}

// Straight above, ahead and above, or behind and below, by this frame's
// sideways step d.
eng::Vec2 CFeverChara::SparklePlace(float d) const {
    float ahead = d >= 0.0f ? kSparkleAhead : -kSparkleAhead;
    switch (Game()->GetRandom(0, 2)) {
    case 1: return position + eng::Vec2(0.0f, kSparkleRise);
    case 2: return position + eng::Vec2(ahead, kSparkleRise);
    default: return position + eng::Vec2(-ahead, -kSparkleRise);
    }
}

void CFeverChara::Place() {
    sprite->setPosition(position);
    bool shown = !Game()->GetIsDayChange();
    sprite->setVisible(shown);
    for (eng::Sprite* s : effectSprites) {
        if (s)
            s->setVisible(shown);
    }
}

void CFeverChara::OnTouchBegan(const eng::Vec2& point) {
    GameManager* g = Game();
    if (!sprite || g->GetIsDayChange() || g->GetIsOpenMenu() || moveState == kLeavingState)
        return;
    if (GameManager::GetSpriteRect(sprite, 1.0f, 1.0f).containsPoint(point))
        g->showRewardPrompt = true;
}

void CFeverChara::RemoveSprite() {
    ReleaseActorSprite(sprite);
    for (eng::Sprite*& s : effectSprites) ReleaseActorSprite(s);
}

void CFeverChara::DumpFields(JsonWriter& w) const {
    int sparkles = 0;
    for (const eng::Sprite* s : effectSprites) sparkles += s ? 1 : 0;
    w.Field("type", 0).Field("state", moveState).Field("subState", subState);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isCanDelete", isCanDelete).Field("isRight", isRight);
    w.Field("lifeLeft", lifeLeft).Field("speed", speed).Field("velocityY", velocity.y);
    w.Field("landingY", landingY).Field("opacity", opacity).Field("sparkles", sparkles);
}
