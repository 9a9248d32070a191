// CFireworks: the dots' creation, the tail particle's shrink and fade, the
// sparks' fades, damping and second dots, and the falling trail.
#include "actors/CFireworks.h"

#include <cmath>

#include "actors/ActorSprite.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

const char* const kDotImage = "EF_hanabi.png";
const float kDotZ = 110.0f;
const float kBigScale = 0.8f;  // sparks above this fly faster
const int kBonusMin = 100, kBonusMax = 200;
const int kTwinBonusMin = 50, kTwinBonusMax = 100;
const float kTailShrinkPerSecond = 0.5f;
const float kTailFadePerSecond = 200.0f;  // opacity units
const float kFullBrightSeconds = 0.5f;    // a spark shines this long before it fades
const float kTrailFallPerFrame = 0.01f;   // added to the trail spark's downward direction
const float kTrailSeconds = 2.0f;         // a trail spark drops dots this long
const float kTrailInterval = 0.03f;       // seconds between two trail dots
const float kTrailEndSeconds = 3.0f;      // and is done once past this with its trail gone
const float kTrailShrinkPerSecond = 1.0f;

// How each kind of spark dims and slows. A trail spark dims to nothing but
// lives on until its trail has gone.
struct SparkRow {
    float fadePerSecond;
    float dampingPerFrame;
    bool fadeFinishes;
};
// clang-format off
const SparkRow kSparkRows[CFireworks::SPARK_TYPE_COUNT] = {
    {250.0f, 0.955f, true},   // scatter
    {250.0f, 0.955f, true},   // ring
    {250.0f, 0.955f, true},   // twin: its second dot dims and slows with it
    {150.0f, 0.99f,  false},  // trail
    {250.0f, 0.955f, true},   // swirl: its second dot dims with it
};
// clang-format on

// A non-finite or out-of-range value would make the conversion undefined.
uint8_t ToOpacity(float value) {
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : static_cast<uint8_t>(value);
}

CFireworks::TYPE CheckedType(CFireworks::TYPE t) {
    if (t == CFireworks::TYPE_TAIL || t == CFireworks::TYPE_SPARK)
        return t;
    eng::logTag("CFireworks", "particle type %d out of range, made a spark", static_cast<int>(t));
    return CFireworks::TYPE_SPARK;
}

CFireworks::SPARK_TYPE CheckedSparkType(CFireworks::SPARK_TYPE t) {
    if (t >= 0 && t < CFireworks::SPARK_TYPE_COUNT)
        return t;
    eng::logTag("CFireworks", "spark type %d out of range, shown as a scatter spark", static_cast<int>(t));
    return CFireworks::SPARK_SCATTER;
}

// Without a running scene (tests of the state alone) the node stays unattached.
void AddTo(eng::Node* parent, eng::Node* node) {
    if (!parent)
        parent = eng::Director::getInstance()->getRunningScene();
    if (parent)
        parent->addChild(node);
}

}  // namespace

CFireworks::CFireworks(TYPE type, const eng::Vec2& position, float scale, const eng::Vec2& direction,
                       const eng::Color3B& firstColor, const eng::Color3B& secondColor, float speed,
                       SPARK_TYPE sparkType, float angle, eng::Node* layer)
    : type(CheckedType(type)),
      sparkType(CheckedSparkType(sparkType)),
      sprite(CreateDot(position, firstColor, scale, kDotZ, layer)),
      position(position),
      speed(0.0f),
      scale(scale),
      layer(layer) {
    if (this->type == TYPE_SPARK) {
        this->speed = speed;
        InitSpark(direction, angle, secondColor);
    }
}

CFireworks::~CFireworks() {
    RemoveSprite();
}

eng::Sprite* CFireworks::CreateDot(const eng::Vec2& world, const eng::Color3B& color, float scale, float z,
                                   eng::Node* layer) {
    eng::Sprite* dot = eng::Sprite::create(kDotImage);
    dot->retain();
    dot->setGlobalZOrder(z);
    dot->setBlendFunc(eng::BlendFunc::ADDITIVE);
    dot->setColor(color);
    dot->setScale(scale);
    PlaceDot(dot, world);
    AddTo(layer, dot);
    return dot;
}

eng::Node* CFireworks::CreateLayer(eng::Node* parent) {
    eng::Node* node = eng::Node::create();
    node->retain();
    AddTo(parent, node);
    return node;
}

void CFireworks::PlaceDot(eng::Sprite* dot, const eng::Vec2& world) {
    dot->setPosition(world.x, world.y + GameManager::GetInstance()->GetScreenVectorY());
}

void CFireworks::InitSpark(const eng::Vec2& arg, float angle, const eng::Color3B& secondColor) {
    const bool ring = sparkType == SPARK_RING || sparkType == SPARK_TWIN || sparkType == SPARK_SWIRL;
    direction = ring ? eng::Vec2(std::cos(angle), std::sin(angle)) : arg;
    if (sparkType == SPARK_TRAIL)
        InitTrail();
    if (sparkType == SPARK_TWIN || sparkType == SPARK_SWIRL)
        AddSecondSprite(secondColor);
    // A swirl flies no faster when big.
    if (scale > kBigScale && sparkType != SPARK_SWIRL)
        AddSpeedBonus();
}

// A trail spark rises half as fast again before it falls.
void CFireworks::InitTrail() {
    trailLayer = CreateLayer(layer);
    if (direction.y > 0.0f)
        direction.y *= 1.5f;
}

// A twin follows at half the speed; a swirl's second dot veers off sideways.
void CFireworks::AddSecondSprite(const eng::Color3B& color) {
    secondSprite = CreateDot(position, color, scale, kDotZ, layer);
    secondPosition = position;
    secondSpeed = speed / 2.0f;
    secondDirection = eng::Vec2(1.8f * direction.x, direction.y / 5.0f + direction.x);
}

void CFireworks::AddSpeedBonus() {
    GameManager* g = GameManager::GetInstance();
    speed += static_cast<float>(g->GetRandom(kBonusMin, kBonusMax));
    if (sparkType == SPARK_TWIN)
        secondSpeed += static_cast<float>(g->GetRandom(kTwinBonusMin, kTwinBonusMax));
}

void CFireworks::Update(float dt) {
    if (!sprite)
        return;
    if (type == TYPE_TAIL)
        UpdateTailParticle(dt);
    else
        UpdateSpark(dt);
    position += direction * speed * dt;
    PlaceDot(sprite, position);
    if (secondSprite)
        MoveSecond(dt);
    time += dt;
}

// Whichever comes first ends it: shrunk away or faded out.
void CFireworks::UpdateTailParticle(float dt) {
    scale -= kTailShrinkPerSecond * dt;
    sprite->setScale(scale);
    if (scale < 0.0f)
        isCanDelete = true;
    float opacity = sprite->getOpacity() - kTailFadePerSecond * dt;
    if (opacity <= 0.0f)
        isCanDelete = true;
    sprite->setOpacity(ToOpacity(opacity));
}

// Damping and the trail spark's fall are per frame, as the show was tuned.
void CFireworks::UpdateSpark(float dt) {
    if (!sprite)
        return;
    const SparkRow& row = kSparkRows[sparkType];
    if (sparkAge > kFullBrightSeconds)
        FadeSpark(dt);
    speed *= row.dampingPerFrame;
    secondSpeed *= row.dampingPerFrame;
    if (sparkType == SPARK_TRAIL) {
        direction.y -= kTrailFallPerFrame;
        UpdateTail(dt);
    }
    sparkAge += dt;
}

void CFireworks::FadeSpark(float dt) {
    const SparkRow& row = kSparkRows[sparkType];
    float opacity = sprite->getOpacity() - row.fadePerSecond * dt;
    if (opacity <= 0.0f && row.fadeFinishes)
        isCanDelete = true;
    SetSparkOpacity(opacity);
}

void CFireworks::SetSparkOpacity(float opacity) {
    const uint8_t value = ToOpacity(opacity);
    sprite->setOpacity(value);
    if (secondSprite)
        secondSprite->setOpacity(value);
}

void CFireworks::MoveSecond(float dt) {
    if (sparkType == SPARK_TWIN)
        secondPosition += direction * secondSpeed * dt;
    else
        secondPosition += secondDirection * speed * dt;
    PlaceDot(secondSprite, secondPosition);
}

void CFireworks::UpdateTail(float dt) {
    if (!sprite)
        return;
    if (time < kTrailSeconds) {
        if (trailTimer > kTrailInterval) {
            trailTimer = 0.0f;
            DropTrailDot();
        }
        trailTimer += dt;
    }
    UpdateTrailDots(dt);
    if (time > kTrailEndSeconds && GetTrailCount() == 0)
        isCanDelete = true;
}

// A full trail takes no new dot until one has shrunk away.
void CFireworks::DropTrailDot() {
    for (int i = 0; i < kTrailSlots; ++i) {
        if (trailDots[i])
            continue;
        trailDots[i] = CreateDot(position, sprite->getColor(), sprite->getScale(), kDotZ, trailLayer);
        trailPositions[i] = position;
        return;
    }
}

// The dots stay where they were dropped while the street scrolls.
void CFireworks::UpdateTrailDots(float dt) {
    for (int i = 0; i < kTrailSlots; ++i) {
        eng::Sprite*& dot = trailDots[i];
        if (!dot)
            continue;
        PlaceDot(dot, trailPositions[i]);
        const float s = dot->getScale() - kTrailShrinkPerSecond * dt;
        dot->setScale(s);
        if (s <= 0.0f)
            ReleaseActorSprite(dot);
    }
}

const eng::Sprite* CFireworks::GetTrailDot(int i) const {
    return i >= 0 && i < kTrailSlots ? trailDots[i] : nullptr;
}

void CFireworks::RemoveSprite() {
    ReleaseActorSprite(sprite);
    ReleaseActorSprite(secondSprite);
    for (eng::Sprite*& dot : trailDots) ReleaseActorSprite(dot);
    ReleaseActorSprite(trailLayer);
}

int CFireworks::GetTrailCount() const {
    int n = 0;
    for (const eng::Sprite* dot : trailDots) n += dot != nullptr;
    return n;
}

int CFireworks::GetSpriteCount() const {
    return (sprite != nullptr) + (secondSprite != nullptr) + GetTrailCount();
}
