// CEffect: picture and scatter by type, additive flash, growth and fade.
#include "actors/CEffect.h"

#include "actors/ActorSprite.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

const int kScatter = 15;              // pick-up flashes land up to this far off
const float kFadePerSecond = 800.0f;  // opacity units
const float kGrowthOmoide = 3.0f;     // scale per second
const float kGrowthOther = 10.0f;

}  // namespace

CEffect::CEffect(TYPE type, const eng::Vec2& p, float z, const char* image)
    : type(type), sprite(eng::Sprite::create(ImageOf(type, image))), isCanDelete(false), time(0.0f) {
    sprite->retain();
    sprite->setPosition(PlaceOf(p));
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sprite->setGlobalZOrder(z + 1.0f);
    // Without a main scene the sprite stays unattached, held only by the reference taken above.
    if (CGameMain* scene = GameManager::GetInstance()->GetMainScene())
        scene->addChild(sprite);
}

CEffect::~CEffect() {
    RemoveSprite();
}

std::string CEffect::ImageOf(TYPE type, const char* image) {
    switch (type) {
    case TYPE_OMOIDE:
        // A std::string must not be built from a null pointer, so a missing picture is logged and
        // becomes an empty name.
        if (image)
            return image;
        eng::logTag("CEffect", "memory-piece effect without a picture");
        return std::string();
    case TYPE_STAR: return "UI_zukan_info05.png";
    default: return "UI_com_coin.png";
    }
}

// The x offset is drawn before the y offset.
eng::Vec2 CEffect::PlaceOf(const eng::Vec2& p) const {
    // A star stays exactly on p and uses up no random numbers.
    if (type == TYPE_STAR)
        return p;
    GameManager* g = GameManager::GetInstance();
    int dx = g->GetRandom(-kScatter, kScatter);
    int dy = g->GetRandom(-kScatter, kScatter);
    return p + eng::Vec2(static_cast<float>(dx), static_cast<float>(dy));
}

void CEffect::Update(float dt) {
    if (!sprite)
        return;
    // time is still the age before this frame, so the first update sets scale 0; at 0.1 s a coin
    // is at 1.0, a memory piece at 0.3.
    sprite->setScale(time * (type == TYPE_OMOIDE ? kGrowthOmoide : kGrowthOther));
    // The sprite stores whole steps, so the fraction is lost each frame: with dt 1/60, 255 - 13.3
    // is kept as 241.
    float opacity = sprite->getOpacity() - dt * kFadePerSecond;
    // An opacity of exactly 0 waits for one more update. The clamp matters because converting a
    // negative float to uint8_t is undefined.
    if (opacity < 0.0f) {
        opacity = 0.0f;
        isCanDelete = true;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    time += dt;
    // A day change only hides the flash; its growth and fade go on.
    sprite->setVisible(!GameManager::GetInstance()->GetIsDayChange());
}

void CEffect::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

void CEffect::DumpFields(JsonWriter& w) const {
    // After RemoveSprite the dump still works, with a default position and zero opacity and scale.
    eng::Vec2 p = sprite ? sprite->getPosition() : eng::Vec2();
    w.Field("type", static_cast<int>(type)).Field("state", isCanDelete ? 1 : 0);
    w.Field("x", p.x).Field("y", p.y).Field("time", time).Field("isCanDelete", isCanDelete);
    w.Field("opacity", sprite ? static_cast<int>(sprite->getOpacity()) : 0);
    w.Field("scale", sprite ? sprite->getScale() : 0.0f);
}
