// One firework shell of the day change: it rises from its launch point with
// a wobble and a glowing tail, slows, and as it starts to fall bursts into up
// to a hundred sparks in one of five patterns. It owns its particles and
// updates them; the game state updates the shell, deletes it once its first
// spark has gone, and launches new ones during the day change.
#pragma once
#include <memory>

#include "actors/CFireworks.h"
#include "eng/Types.h"

class JsonWriter;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class CFireworksManager {
public:
    enum TYPE { TYPE_RIGHT = 0, TYPE_LEFT = 1, TYPE_STRAIGHT = 2, TYPE_COUNT = 3 };
    // The shell's phase, as the state dump names it.
    enum STATE { STATE_RISING = 0, STATE_FALLING = 1, STATE_EXPLODED = 2 };
    static constexpr int kTailSlots = 30;
    static constexpr int kSparkSlots = 100;
    static constexpr int kPatternCount = 5;

    CFireworksManager(TYPE type, float scale, const eng::Vec2& point);
    // Sparks still alive when the shell goes (a trail spark whose trail
    // outlasts the first spark to finish) go with it, sprites and all.
    ~CFireworksManager();
    CFireworksManager(const CFireworksManager&) = delete;
    CFireworksManager& operator=(const CFireworksManager&) = delete;

    void Update(float dt);
    void UpdateTail(float dt);
    void RemoveSprite();  // the shell's own sprite only
    bool GetIsCanDelete() const { return isCanDelete; }

    TYPE GetType() const { return type; }
    STATE GetState() const;
    const eng::Vec2& GetPosition() const { return position; }
    const eng::Sprite* GetSprite() const { return sprite; }
    const eng::Node* GetLayer() const { return layer; }
    int GetPattern() const { return pattern; }  // -1 before the burst
    int GetFrame() const { return frame; }      // updates so far
    const CFireworks* GetSpark(int i) const;
    const CFireworks* GetTail(int i) const;
    int GetSparkCount() const;
    int GetTailCount() const;
    int GetSpriteCount() const;  // the shell's and all its particles'

    void DumpFields(JsonWriter& w) const;

private:
    void AddTailParticle();
    void Burst();
    std::unique_ptr<CFireworks> CreateSpark(const eng::Color3B& a, const eng::Color3B& b, float angle);
    void UpdateSparks(float dt);

    TYPE type;
    eng::Sprite* sprite = nullptr;                    // retained until RemoveSprite
    bool isCanDelete = false;                         // the first spark of the burst has been removed
    float time = 0.0f;                                // seconds since launch
    eng::Vec2 direction;                              // y falls by a fixed step each frame
    eng::Vec2 position;                               // world position
    float speed = 0.0f;                               // units per second along the direction
    float tailTimer = 0.0f;                           // seconds since the last tail particle
    std::unique_ptr<CFireworks> tails[kTailSlots];    // null = free
    std::unique_ptr<CFireworks> sparks[kSparkSlots];  // null = free
    bool isExploded = false;                          // the burst has happened
    int pattern = -1;                                 // 0..4 once burst
    int frame = 0;                                    // updates since launch
    eng::Node* layer = nullptr;                       // in the running scene, holds every dot; retained
};
