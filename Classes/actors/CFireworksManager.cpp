// CFireworksManager: the launch, the rise with its wobble and tail, the
// burst by pattern and the shell hidden after it.
#include "actors/CFireworksManager.h"

#include <cmath>

#include "actors/ActorSprite.h"
#include "eng/AudioEngine.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

const float kLaunchRise = 568.0f + 1136.0f;  // launch heights are given on the overview's screen
const int kSpeedMin = 100, kSpeedMax = 300;
const float kWobbleRate = 10.0f;                            // radians per second
const float kWobbleWidth = 10.0f;                           // units per second
const float kDecelerationPerFrame = 0.005f;                 // taken off the upward direction
const float kBurstDirectionY = -0.1f;                       // bursts once falling this fast: frame 221
const float kTailInterval = 0.035f;                         // seconds between two tail particles
// Thirty-six radians is five full turns plus about 4.58, so neighbouring slots point far apart and
// no two of the hundred angles coincide.
const float kRingStepRadians = 36.0f;                       // the ring's angles, taken as they are
const float kSparkScaleMin = -0.4f, kSparkScaleMax = 0.1f;  // added to the shell's scale
const char* const kLaunchSound = "SE_004.mp3";
const char* const kBurstSounds[] = {"SE_005A.mp3", "SE_005B.mp3", "SE_005C.mp3"};

struct TypeRow {
    eng::Vec2 direction;
    float z;  // a straight shell goes up behind the street
};
// clang-format off
const TypeRow kTypeRows[CFireworksManager::TYPE_COUNT] = {
    {{0.2f, 1.0f},  110.0f},  // right
    {{-0.2f, 1.0f}, 110.0f},  // left
    {{0.0f, 1.0f},  1.0f},    // straight
};
// clang-format on

struct PatternRow {
    // The row number is the pattern, not the SPARK_TYPE: pattern 1 picks SPARK_TRAIL, whose own
    // value is 3.
    CFireworks::SPARK_TYPE sparkType;
    bool ownColor;     // each spark draws a colour of its own instead of A
    bool secondColor;  // second dots in B; black otherwise
    int speedMin, speedMax;
    bool ring;  // the running angle is passed on
};
// clang-format off
const PatternRow kPatterns[CFireworksManager::kPatternCount] = {
    {CFireworks::SPARK_SCATTER, true,  false, 200, 350, false},
    {CFireworks::SPARK_TRAIL,   false, false, 50,  150, false},
    {CFireworks::SPARK_RING,    false, false, 100, 350, true},
    {CFireworks::SPARK_TWIN,    false, true,  100, 350, true},
    {CFireworks::SPARK_SWIRL,   false, true,  100, 350, true},
};
// clang-format on

void PlaySound(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

// The draws go into named locals because C++ leaves the order of evaluating constructor arguments
// open; this way red, green and blue keep their places in the random sequence.
eng::Color3B RandomColor() {
    GameManager* g = GameManager::GetInstance();
    const int r = g->GetRandom(0, 255);
    const int gr = g->GetRandom(0, 255);
    const int b = g->GetRandom(0, 255);
    return eng::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(gr), static_cast<uint8_t>(b));
}

CFireworksManager::TYPE CheckedType(CFireworksManager::TYPE t) {
    if (t >= 0 && t < CFireworksManager::TYPE_COUNT)
        return t;
    eng::logTag("CFireworksManager", "shell type %d out of range, launched straight", static_cast<int>(t));
    return CFireworksManager::TYPE_STRAIGHT;
}

template <int N>
int CountLive(const std::unique_ptr<CFireworks> (&table)[N]) {
    int n = 0;
    for (const auto& p : table) n += p != nullptr;
    return n;
}

void DropParticle(std::unique_ptr<CFireworks>& p) {
    p->RemoveSprite();
    p.reset();
}

}  // namespace

// Members initialise in declaration order, so type has to stay declared above direction, whose row
// it selects. CheckedType runs first because a type outside 0 to 2 would index past kTypeRows. A
// point at y 0 starts the shell at 568 + 1136 = 1704.
CFireworksManager::CFireworksManager(TYPE t, float scale, const eng::Vec2& point)
    : type(CheckedType(t)), direction(kTypeRows[type].direction), position(point.x, point.y + kLaunchRise) {
    GameManager* g = GameManager::GetInstance();
    if (g->GetRandom(0, 3) == 0)
        PlaySound(kLaunchSound);
    speed = static_cast<float>(g->GetRandom(kSpeedMin, kSpeedMax));
    const eng::Color3B color = RandomColor();
    layer = CFireworks::CreateLayer(nullptr);
    sprite = CFireworks::CreateDot(position, color, scale, kTypeRows[type].z, layer);
}

// The particles take their dots out of the layer before the layer goes.
CFireworksManager::~CFireworksManager() {
    for (auto& p : tails) p.reset();
    for (auto& p : sparks) p.reset();
    RemoveSprite();
    ReleaseActorSprite(layer);
}

// Moves the shell, then its tail, then decides on the burst, then moves the sparks, so sparks born
// in Burst get their first step in the same frame. Without the shell's sprite nothing runs,
// particles included.
void CFireworksManager::Update(float dt) {
    if (!sprite)
        return;
    ++frame;
    // Uses time before dt is added, so the first frame has no sideways push. The integral of 10
    // sin(10t) is 1 - cos(10t), so the wobble carries the shell between 0 and about 2 units to the
    // right of its course.
    position.x += std::sin(time * kWobbleRate) * kWobbleWidth * dt;
    // A fixed step per call, so the frame rate sets the length of the rise: from 1.0 it takes
    // about 200 updates to reach zero. At 60 a second and speed 200 the shell climbs about 330
    // units.
    direction.y -= kDecelerationPerFrame;
    time += dt;
    position += direction * speed * dt;
    CFireworks::PlaceDot(sprite, position);
    UpdateTail(dt);
    // direction.y keeps falling, so this stays true once reached: the first pass bursts and later
    // ones hide the shell. The sprite is hidden, not released, because a null sprite would stop
    // Update and freeze the sparks.
    if (direction.y < kBurstDirectionY) {
        if (isExploded)
            sprite->setVisible(false);
        else
            Burst();
    }
    UpdateSparks(dt);
}

// A shell trails only while it rises; a full tail takes no new particle.
void CFireworksManager::UpdateTail(float dt) {
    if (sprite && direction.y > 0.0f) {
        // Tested before dt is added and reset to zero, so the interval rounds up to whole frames:
        // at 60 a second the first particle comes on the fourth update, then one every third, 0.05
        // seconds apart.
        if (tailTimer > kTailInterval) {
            tailTimer = 0.0f;
            AddTailParticle();
        }
        tailTimer += dt;
    }
    for (auto& tail : tails) {
        if (!tail)
            continue;
        tail->Update(dt);
        if (tail->GetIsCanDelete())
            DropParticle(tail);
    }
}

void CFireworksManager::AddTailParticle() {
    for (auto& tail : tails) {
        if (tail)
            continue;
        tail = std::make_unique<CFireworks>(CFireworks::TYPE_TAIL, position, sprite->getScale(), eng::Vec2(),
                                            sprite->getColor(), eng::Color3B::WHITE, 0.0f,
                                            CFireworks::SPARK_SCATTER, 0.0f);
        return;
    }
}

// Both colours and the pattern are drawn once and shared by the whole burst. pattern must be set
// before CreateSpark, which indexes kPatterns with it and would read row -1 otherwise.
void CFireworksManager::Burst() {
    GameManager* g = GameManager::GetInstance();
    PlaySound(kBurstSounds[g->GetRandom(0, 2)]);
    const eng::Color3B a = RandomColor();
    const eng::Color3B b = RandomColor();
    pattern = g->GetRandom(0, kPatternCount - 1);
    float angle = 0.0f;
    for (auto& spark : sparks) {
        if (spark)
            continue;
        spark = CreateSpark(a, b, angle);
        // Slot 0 gets angle 0, slot 1 gets 36 and slot 99 gets 3564.
        angle += kRingStepRadians;
    }
    isExploded = true;
}

std::unique_ptr<CFireworks> CFireworksManager::CreateSpark(const eng::Color3B& a, const eng::Color3B& b,
                                                           float angle) {
    GameManager* g = GameManager::GetInstance();
    const PatternRow& row = kPatterns[pattern];
    // A shell of scale 1.0 gives sparks between 0.6 and 1.1.
    const float scale = sprite->getScale() + g->GetRandom(kSparkScaleMin, kSparkScaleMax);
    // Whole draws: eight rays, and a ninth of the sparks at the centre or falling straight.
    const float dx = static_cast<float>(g->GetRandom(-1, 1));
    const float dy = static_cast<float>(g->GetRandom(-1, 1));
    const float speed = static_cast<float>(g->GetRandom(row.speedMin, row.speedMax));
    const eng::Color3B first = row.ownColor ? RandomColor() : a;
    const eng::Color3B second = row.secondColor ? b : eng::Color3B::BLACK;
    return std::make_unique<CFireworks>(CFireworks::TYPE_SPARK, position, scale, eng::Vec2(dx, dy), first,
                                        second, speed, row.sparkType, row.ring ? angle : 0.0f, layer);
}

void CFireworksManager::UpdateSparks(float dt) {
    for (auto& spark : sparks) {
        if (!spark)
            continue;
        spark->Update(dt);
        if (!spark->GetIsCanDelete())
            continue;
        DropParticle(spark);
        // Raised by the first spark to finish and not lowered again; the others keep moving until
        // the owner deletes the shell.
        isCanDelete = true;
    }
}

void CFireworksManager::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

CFireworksManager::STATE CFireworksManager::GetState() const {
    // Has to be tested first, since direction.y is still negative after the burst and would read
    // as falling.
    if (isExploded)
        return STATE_EXPLODED;
    return direction.y > 0.0f ? STATE_RISING : STATE_FALLING;
}

// Null covers both an index outside the table and a free slot.
const CFireworks* CFireworksManager::GetSpark(int i) const {
    return i >= 0 && i < kSparkSlots ? sparks[i].get() : nullptr;
}

const CFireworks* CFireworksManager::GetTail(int i) const {
    return i >= 0 && i < kTailSlots ? tails[i].get() : nullptr;
}

int CFireworksManager::GetSparkCount() const {
    return CountLive(sparks);
}

int CFireworksManager::GetTailCount() const {
    return CountLive(tails);
}

// A shell hidden after the burst still counts as one, since its sprite is held.
int CFireworksManager::GetSpriteCount() const {
    int n = sprite != nullptr;
    for (const auto& p : tails) n += p ? p->GetSpriteCount() : 0;
    for (const auto& p : sparks) n += p ? p->GetSpriteCount() : 0;
    return n;
}

void CFireworksManager::DumpFields(JsonWriter& w) const {
    w.Field("type", static_cast<int>(type)).Field("state", static_cast<int>(GetState()));
    w.Field("x", position.x).Field("y", position.y).Field("pattern", pattern).Field("frame", frame);
    w.Field("sparks", GetSparkCount()).Field("tails", GetTailCount());
    w.Field("sprites", GetSpriteCount()).Field("isCanDelete", isCanDelete);
}
