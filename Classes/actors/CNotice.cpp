// CNotice: the banner of each type, its sound, its lifetime and the save
// at creation.
#include "actors/CNotice.h"

#include "actors/ActorSprite.h"
#include "eng/AudioEngine.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

struct Banner {
    const char* image;
    float x, y;
};

const Banner kBanners[] = {
    {"UI_top_text01.png", 320.0f, 886.0f},  // collection entry added
    {"UI_top_text02.png", 320.0f, 842.0f},  // memory piece dropped
    {"UI_top_text03.png", 320.0f, 798.0f},  // letter readable
};
const int kBannerCount = sizeof(kBanners) / sizeof(kBanners[0]);

const char* const kNoticeSe = "SYS_006.mp3";  // entry 4 of the sound table
const float kZOrder = 221.0f;

const Banner& BannerOf(CNotice::TYPE type) {
    int t = static_cast<int>(type);
    if (t >= 0 && t < kBannerCount)
        return kBanners[t];
    eng::logTag("CNotice", "unknown notice type %d, shown as type 0", t);
    return kBanners[0];
}

}  // namespace

CNotice::CNotice(TYPE type) : type(type), sprite(nullptr), isCanDelete(false), time(0.0f) {
    eng::AudioEngine::getInstance()->playEffect(kNoticeSe, false, 1.0f, 0.0f, 1.0f);
    const Banner& banner = BannerOf(type);
    sprite = eng::Sprite::create(banner.image);
    sprite->retain();
    sprite->setPosition(banner.x, banner.y);
    sprite->setGlobalZOrder(kZOrder);
    GameManager* g = GameManager::GetInstance();
    if (CGameMain* scene = g->GetMainScene())
        scene->addChild(sprite);
    g->DataSave();
}

CNotice::~CNotice() {
    RemoveSprite();
}

// The banner neither moves nor fades: its owner deletes it just over 3 s on.
void CNotice::Update(float dt) {
    if (time > kShowSeconds)
        isCanDelete = true;
    time += dt;
}

void CNotice::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

void CNotice::DumpFields(JsonWriter& w) const {
    eng::Vec2 p = sprite ? sprite->getPosition() : eng::Vec2();
    w.Field("type", static_cast<int>(type)).Field("state", isCanDelete ? 1 : 0);
    w.Field("x", p.x).Field("y", p.y);
    w.Field("time", time).Field("isCanDelete", isCanDelete);
}
