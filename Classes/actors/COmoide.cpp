// COmoide: the memory-piece table, and the piece's pop, bounces, flight and
// arrival at the money icon.
#include "actors/COmoide.h"

#include <algorithm>

#include "actors/ActorSprite.h"
#include "eng/AudioEngine.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

const char* const kCountSe = "SYS_008.mp3";  // entry 6 of the sound table
const eng::Vec2 kTarget(38.0f, 1088.5f);     // the HUD's money icon on the screen
const float kArriveDistance = 20.0f;
const float kFloorDrop = 20.0f;  // the street lies this far below the pop-out point
const float kZOrder = 220.0f;
const float kMinPopSideways = 30.0f;  // units per second
const float kMaxPopSideways = 50.0f;
const float kMinPopUp = 430.0f;
const float kMaxPopUp = 450.0f;
const float kBounceKeep = 0.8f;        // share of the speed a bounce keeps
const float kSettledSpeed = 0.1f;      // a bounce slower than this ends the bouncing
const float kGravityPerFrame = 15.0f;  // units per second taken off velocity.y
const float kFlyPower = 18.0f;
const float kPullFactorPerFrame = 2.0f;  // velocity gained toward the icon, x flyPower
const float kStepFactorPerFrame = 1.5f;  // units stepped toward the icon, x flyPower
const float kBounceScale = 1.2f;         // size while on the street
const float kBounceGrowth = 3.5f;        // scale per second
const float kFlightScale = 0.3f;         // size on arrival
const float kFlightShrink = 1.5f;        // scale per second
const int kFirstEntry = 30;              // collection entry of piece 0

// clang-format off
// One row per piece: image, eventType, eventLv, rarity, customers, visitsNeeded, weight.
const COmoide::OmoideData omoideData[COmoide::kTableRows] = {
    {"UI_zukan01.png", 0, 0, 0, { 0, 12, 29}, 12, 1},
    {"UI_zukan02.png", 0, 0, 0, { 0, 12, 29}, 18, 1},
    {"UI_zukan03.png", 1, 3, 1, { 0, 12, 19}, 12, 2},
    {"UI_zukan04.png", 0, 1, 0, { 1, 11, 25},  6, 1},
    {"UI_zukan05.png", 0, 2, 0, {13, 16, 25}, 12, 1},
    {"UI_zukan06.png", 1, 1, 1, {10, 13, 19}, 18, 1},
    {"UI_zukan07.png", 0, 3, 0, {14, 15, 22},  6, 1},
    {"UI_zukan08.png", 1, 0, 0, { 2, 14, 22}, 12, 1},
    {"UI_zukan09.png", 1, 2, 1, { 2, 14, 22}, 18, 1},
    {"UI_zukan10.png", 1, 0, 0, {15, 17, 28},  6, 1},
    {"UI_zukan11.png", 0, 3, 1, {15, 17, 27},  6, 1},
    {"UI_zukan12.png", 1, 2, 2, { 6, 20, 25}, 30, 1},
    {"UI_zukan13.png", 1, 1, 0, { 4, 19, 24},  6, 1},
    {"UI_zukan14.png", 1, 2, 0, { 7, 17, 24},  6, 1},
    {"UI_zukan15.png", 2, 0, 1, {23, 26, 27}, 18, 1},
    {"UI_zukan16.png", 2, 0, 0, {11, 16, 26},  6, 1},
    {"UI_zukan17.png", 2, 1, 0, {11, 16, 26},  6, 1},
    {"UI_zukan18.png", 2, 3, 1, { 4, 18, 26}, 12, 1},
    {"UI_zukan19.png", 2, 2, 0, { 6, 18, -1}, 12, 1},
    {"UI_zukan20.png", 2, 1, 0, { 6, 18, -1},  6, 1},
    {"UI_zukan21.png", 3, 1, 1, { 1,  2, -1}, 12, 1},
    {"UI_zukan22.png", 3, 0, 0, { 7, 28, -1},  6, 1},
    {"UI_zukan23.png", 3, 0, 1, { 7, 28, -1},  6, 1},
    {"UI_zukan24.png", 3, 2, 2, { 1, 19, -1}, 30, 1},
    {"UI_zukan25.png", 3, 2, 0, { 5,  8, -1},  6, 1},
    {"UI_zukan26.png", 2, 3, 0, { 5,  8, -1}, 12, 1},
    {"UI_zukan27.png", 3, 3, 1, { 5,  8, -1}, 18, 2},
    {"UI_zukan28.png", 3, 2, 0, { 3,  9, -1},  6, 1},
    {"UI_zukan29.png", 4, 0, 0, { 3,  9, -1}, 12, 1},
    {"UI_zukan30.png", 4, 2, 1, { 4, 21, -1}, 18, 1},
    {"UI_zukan31.png", 4, 0, 0, {10, 23, -1},  6, 1},
    {"UI_zukan32.png", 4, 1, 0, {10, 23, -1}, 12, 1},
    {"UI_zukan33.png", 4, 1, 1, { 3, 24, -1},  6, 1},
    {"UI_zukan34.png", 4, 2, 0, {20, 21, -1},  6, 1},
    {"UI_zukan35.png", 4, 3, 1, {20, 21, -1}, 12, 1},
    {"UI_zukan36.png", 4, 3, 2, { 9, 27, -1}, 30, 1},
};
// clang-format on

// A piece outside the table would read a picture that does not exist.
int CheckedIndex(int index) {
    if (index >= 0 && index < COmoide::kTableRows)
        return index;
    eng::logTag("COmoide", "no memory piece %d, shown as piece 0", index);
    return 0;
}

// A coin toss: int 0..100 below 50.
bool TossBelowHalf(GameManager* g) {
    return g->GetRandom(0, 100) < 50;
}

}  // namespace

const COmoide::OmoideData& COmoide::GetOmoideData(int index) {
    return omoideData[index >= 0 && index < kTableRows ? index : 0];
}

COmoide::COmoide(const eng::Vec2& point, bool isUp, int piece)
    : sprite(nullptr),
      flyPower(kFlyPower),
      isCanDelete(false),
      floorY(0.0f),
      isMoveUp(false),
      bounceSpeed(0.0f),
      scale(0.0f),
      index(CheckedIndex(piece)),
      bounces(0) {
    GameManager* g = GameManager::GetInstance();
    sprite = eng::Sprite::create(GetOmoideData(index).image);
    sprite->retain();
    position = PopOutPosition(point, isUp);
    ShowActorSprite(sprite, ScreenPosition(), kZOrder);
    floorY = position.y - kFloorDrop;
    Throw(g);
    sprite->setScale(scale);
}

// Up and to one side, either way.
void COmoide::Throw(GameManager* g) {
    float vx = g->GetRandom(kMinPopSideways, kMaxPopSideways);  // x is drawn first
    velocity = eng::Vec2(vx, g->GetRandom(kMinPopUp, kMaxPopUp));
    if (TossBelowHalf(g))
        velocity.x = -velocity.x;
    bounceSpeed = velocity.y;
}

COmoide::~COmoide() {
    RemoveSprite();
}

void COmoide::Update(float dt) {
    if (isCanDelete)
        return;
    scale = sprite->getScale();
    if (isMoveUp)
        MoveUp(dt);
    else
        MoveBound(dt);
    sprite->setScale(scale);
    position += velocity * dt;
    sprite->setPosition(ScreenPosition());
    sprite->setVisible(!GameManager::GetInstance()->GetIsDayChange());
    if (sprite->getPosition().distance(kTarget) < kArriveDistance)
        Arrive();
}

// Gravity is taken off once a frame, not scaled by dt: the bounce assumes 60
// frames a second. A piece that sinks under the floor bounces again each frame
// until it is slow enough to settle, which is how it comes to rest.
void COmoide::MoveBound(float dt) {
    if (position.y < floorY)
        Bounce();
    velocity.y -= kGravityPerFrame;
    scale = std::min(scale + kBounceGrowth * dt, kBounceScale);
}

void COmoide::Bounce() {
    bounceSpeed *= kBounceKeep;
    velocity.y = bounceSpeed;
    velocity.x *= kBounceKeep;
    ++bounces;
    if (bounceSpeed < kSettledSpeed)
        isMoveUp = true;
}

// The pull and the step are once a frame, so the piece speeds up as it goes.
void COmoide::MoveUp(float dt) {
    eng::Vec2 d = (kTarget - sprite->getPosition()).getNormalized();
    velocity += d * (flyPower * kPullFactorPerFrame);
    position += d * (flyPower * kStepFactorPerFrame);
    scale = std::max(scale - kFlightShrink * dt, kFlightScale);
}

// The count sound is shared with the coins: arrivals within a tenth of a
// second play it once. The piece pays nothing; it was owned at the drop.
void COmoide::Arrive() {
    GameManager* g = GameManager::GetInstance();
    if (!g->GetIsCountSe()) {
        eng::AudioEngine::getInstance()->playEffect(kCountSe, false, 1.0f, 0.0f, 1.0f);
        g->OnIsCountSe();
    }
    g->OmoideEffectCreate(sprite->getPosition(), GetOmoideData(index).image);
    RemoveSprite();
    isCanDelete = true;
}

eng::Vec2 COmoide::ScreenPosition() const {
    return eng::Vec2(position.x, position.y + GameManager::GetInstance()->GetScreenVectorY());
}

void COmoide::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

void COmoide::DumpFields(JsonWriter& w) const {
    w.Field("type", index).Field("state", isMoveUp ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("entry", kFirstEntry + index).Field("isCanDelete", isCanDelete);
    w.Field("velocityX", velocity.x).Field("velocityY", velocity.y);
    w.Field("bounces", bounces).Field("bounceSpeed", bounceSpeed).Field("floorY", floorY);
    w.Field("isMoveUp", isMoveUp).Field("scale", scale).Field("flyPower", flyPower);
}
