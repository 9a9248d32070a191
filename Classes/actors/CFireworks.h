// One glowing dot of the fireworks show: a tail particle that a rising shell
// leaves behind, or a spark of a burst, which may carry a second dot or drop
// a falling trail of its own. Its shell updates it, polls GetIsCanDelete and
// deletes it; every dot is the one white picture, tinted and drawn additively
// at the world position plus the street scroll.
#pragma once
#include "eng/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class CFireworks {
public:
    enum TYPE { TYPE_TAIL = 0, TYPE_SPARK = 1 };
    enum SPARK_TYPE {
        SPARK_SCATTER = 0,  // flies its own way and fades
        SPARK_RING = 1,     // one of a ring, by its angle
        SPARK_TWIN = 2,     // a ring spark with a slower twin behind it
        SPARK_TRAIL = 3,    // falls and drops a trail of shrinking dots
        SPARK_SWIRL = 4,    // a ring spark with a twin that veers off
        SPARK_TYPE_COUNT = 5
    };
    static constexpr int kTrailSlots = 30;

    // A tail particle uses only the position, scale and first colour. The
    // dots go into layer (a shell's own node), or the running scene.
    CFireworks(TYPE type, const eng::Vec2& position, float scale, const eng::Vec2& direction,
               const eng::Color3B& firstColor, const eng::Color3B& secondColor, float speed,
               SPARK_TYPE sparkType, float angle, eng::Node* layer = nullptr);
    ~CFireworks();
    CFireworks(const CFireworks&) = delete;
    CFireworks& operator=(const CFireworks&) = delete;

    void Update(float dt);
    void UpdateSpark(float dt);
    void UpdateTail(float dt);  // the falling trail of SPARK_TRAIL
    void RemoveSprite();        // the main and second dots and every trail dot
    bool GetIsCanDelete() const { return isCanDelete; }

    // A retained dot of the show at a world position, in layer or else the
    // running scene.
    static eng::Sprite* CreateDot(const eng::Vec2& world, const eng::Color3B& color, float scale, float z,
                                  eng::Node* layer);
    static void PlaceDot(eng::Sprite* dot, const eng::Vec2& world);
    // A retained empty node at the origin that holds dots, so that taking
    // one out searches a few hundred nodes, not the whole show.
    static eng::Node* CreateLayer(eng::Node* parent);

    TYPE GetType() const { return type; }
    SPARK_TYPE GetSparkType() const { return sparkType; }
    const eng::Vec2& GetPosition() const { return position; }
    const eng::Sprite* GetSprite() const { return sprite; }
    const eng::Sprite* GetSecondSprite() const { return secondSprite; }
    int GetTrailCount() const;                    // trail dots left
    const eng::Sprite* GetTrailDot(int i) const;  // or null for a free slot
    int GetSpriteCount() const;                   // dots it still holds

private:
    void InitSpark(const eng::Vec2& direction, float angle, const eng::Color3B& secondColor);
    void InitTrail();
    void AddSecondSprite(const eng::Color3B& color);
    void AddSpeedBonus();
    void UpdateTailParticle(float dt);
    void FadeSpark(float dt);
    void SetSparkOpacity(float opacity);
    void MoveSecond(float dt);
    void DropTrailDot();
    void UpdateTrailDots(float dt);

    TYPE type;
    SPARK_TYPE sparkType;
    eng::Sprite* sprite;                         // retained until RemoveSprite
    bool isCanDelete = false;                    // finished
    float time = 0.0f;                           // seconds, counted after the motion step
    eng::Vec2 direction;                         // not normalised
    eng::Vec2 position;                          // world position of the main dot
    float speed;                                 // units per second along the direction
    float scale;                                 // current scale of a tail particle
    eng::Sprite* secondSprite = nullptr;         // SPARK_TWIN and SPARK_SWIRL, retained
    float secondSpeed = 0.0f;                    // SPARK_TWIN
    eng::Vec2 secondPosition;                    // world position of the second dot
    eng::Vec2 secondDirection;                   // SPARK_SWIRL
    eng::Sprite* trailDots[kTrailSlots] = {};    // SPARK_TRAIL, retained; null = free
    float trailTimer = 0.0f;                     // seconds since the last trail dot
    eng::Vec2 trailPositions[kTrailSlots] = {};  // where each trail dot stays
    float sparkAge = 0.0f;                       // seconds, counted in UpdateSpark
    eng::Node* layer;                            // where the main and second dots go; not owned
    eng::Node* trailLayer = nullptr;             // SPARK_TRAIL: holds the trail dots, retained
};
