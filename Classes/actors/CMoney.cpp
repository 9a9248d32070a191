// CMoney: the coin's creation, spiral, flight and arrival at the wallet.
#include "actors/CMoney.h"

#include <algorithm>
#include <cmath>

#include "actors/ActorSprite.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "util/TavinUtil.h"

namespace {

const char* const kCoinImage = "UI_com_coin.png";
const char* const kCountSe = "SYS_008.mp3";  // entry 6 of the sound table
const eng::Vec2 kTarget(38.0f, 1088.5f);     // the HUD's money icon on the screen
const float kArriveDistance = 20.0f;
const float kZOrder = 220.0f;
const float kStartFlySpeed = 300.0f;
const float kFlySpeedGainPerFrame = 1.008f;
const float kFlySpeedFactor = 1.5f;
const float kStartStepLength = 4.0f;
const float kEndStepLength = 5.0f;  // reached after half a second
const float kStepGrowth = 2.0f;     // spiral step growth per second
const float kScaleGrowth = 2.0f;    // per second, up to full size
const float kSpiralTurn = 15.0f;    // radians of spiral per second
const float kSpinDegrees = 14.0f;
const float kSpinRate = 14.0f;
const float kWobble = 8000.0f;
// At 60 frames a second this is 6.67 radians a frame, one full turn plus about 0.38, so the wobble
// drawn repeats about every 16 frames.
const float kWobbleRate = 400.0f;

float FontHeightCorrection() {
    return tavin::Util::getFontLocalizeDiffHeight(tavin::Util::getLoacalize());
}

// A coin toss: int 0..100 below 50.
bool TossBelowHalf(GameManager* g) {
    return g->GetRandom(0, 100) < 50;
}

}  // namespace

CMoney::CMoney(const eng::Vec2& point, bool isUp)
    : sprite(eng::Sprite::create(kCoinImage)),
      flySpeed(kStartFlySpeed),
      moveTime(0.0f),
      isCanDelete(false),
      spiralReverse(false),
      spinReverse(false),
      stepLength(kStartStepLength),
      isMoveUp(false) {
    GameManager* g = GameManager::GetInstance();
    sprite->retain();
    position = PopOutPosition(point, isUp);
    ShowActorSprite(sprite, ScreenPosition(), kZOrder);
    spiralReverse = TossBelowHalf(g);
    spinReverse = TossBelowHalf(g);
    sprite->setScale(0.0f);
    // Arrive takes this back as it pays the wallet; the destructor does not, so a coin deleted in
    // flight leaves its 25 counted.
    g->AddWaitMoney(kValue);
}

CMoney::~CMoney() {
    RemoveSprite();
}

// Arrive gives up the sprite, so the early return keeps later calls from using it, and the
// distance test comes last, after the sprite has moved.
void CMoney::Update(float dt) {
    if (isCanDelete)
        return;
    if (isMoveUp)
        MoveUp(dt);
    else
        MoveRotation(dt);
    sprite->setPosition(ScreenPosition());
    moveTime += dt;
    if (sprite->getPosition().distance(kTarget) < kArriveDistance)
        Arrive();
}

// The step is added once a frame, not scaled by dt: the pop assumes 60 frames a second.
void CMoney::MoveRotation(float dt) {
    // Reversing k flips only the sine, so the spiral is mirrored left to right and both forms
    // start straight up. At 60 frames a second the heading turns 0.25 radians a frame, which makes
    // a loop of about 4 / 0.25 = 16 units radius, widening to 20.
    float k = spiralReverse ? -kSpiralTurn : kSpiralTurn;
    position += eng::Vec2(std::sin(k * moveTime), std::cos(k * moveTime)) * stepLength;
    stepLength += kStepGrowth * dt;
    sprite->setScale(std::min(sprite->getScale() + kScaleGrowth * dt, 1.0f));
    if (stepLength > kEndStepLength)
        isMoveUp = true;
}

void CMoney::MoveUp(float dt) {
    GameManager* g = GameManager::GetInstance();
    float spin = spinReverse ? kSpinRate : -kSpinRate;
    sprite->setRotation(1.0f - kSpinDegrees * std::sin(spin * moveTime));
    float wave = spiralReverse ? std::cos(kWobbleRate * moveTime) : std::sin(kWobbleRate * moveTime);
    // dt enters here and again when velocity is applied, so the push is at most 8000 / 3600 = 2.2
    // units a frame at 60 frames a second.
    velocity = eng::Vec2(kWobble * wave * dt, 0.0f);
    // Adding the scroll puts both points on the screen, and the direction is worked out anew each
    // frame, so the coin keeps heading for the icon while the street scrolls.
    eng::Vec2 toTarget = kTarget - eng::Vec2(position.x, position.y + g->GetScreenVectorY());
    position += toTarget.getNormalized() * (flySpeed * kFlySpeedFactor * dt);
    // Compounds per frame: after 60 frames 300 has become about 484.
    flySpeed *= kFlySpeedGainPerFrame;
    position += velocity * dt;
    sprite->setVisible(!g->GetIsDayChange());
}

// The effect needs the sprite's position, so it comes before RemoveSprite. Adding 25 to the wallet
// and taking 25 from the money in flight keeps their sum unchanged.
void CMoney::Arrive() {
    GameManager* g = GameManager::GetInstance();
    if (!g->GetIsCountSe()) {
        eng::AudioEngine::getInstance()->playEffect(kCountSe, false, 1.0f, 0.0f, 1.0f);
        g->OnIsCountSe();
    }
    g->MoneyEffectCreate(sprite->getPosition());
    RemoveSprite();
    isCanDelete = true;
    g->AddMoney(kValue);
    g->AddWaitMoney(-kValue);
}

eng::Vec2 CMoney::ScreenPosition() const {
    float s = GameManager::GetInstance()->GetScreenVectorY();
    return eng::Vec2(position.x, position.y + s + FontHeightCorrection());
}

void CMoney::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

void CMoney::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", isMoveUp ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("flySpeed", flySpeed).Field("moveTime", moveTime).Field("isCanDelete", isCanDelete);
    w.Field("spiralReverse", spiralReverse).Field("spinReverse", spinReverse);
    w.Field("velocityX", velocity.x).Field("velocityY", velocity.y);
    w.Field("stepLength", stepLength).Field("isMoveUp", isMoveUp);
    // An arrived coin has no sprite, so its scale and rotation are written as 0.
    w.Field("scale", sprite ? sprite->getScale() : 0.0f);
    w.Field("rotation", sprite ? sprite->getRotation() : 0.0f);
}
