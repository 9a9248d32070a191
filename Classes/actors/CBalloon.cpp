// CBalloon: picture and start place by event and screen, fades, pulse or
// sway.
#include "actors/CBalloon.h"

#include <cmath>

#include "actors/ActorSprite.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

namespace {

// Three pictures per event, event e at 3e .. 3e + 2.
const char* const balloonSprite[] = {
    "effect_event01_01.png", "effect_event01_02.png", "effect_event01_03.png", "effect_event02_01.png",
    "effect_event02_02.png", "effect_event02_03.png", "effect_event03_01.png", "effect_event03_02.png",
    "effect_event03_03.png", "effect_event04_01.png", "effect_event04_02.png", "effect_event04_03.png",
    "effect_event05_01.png", "effect_event05_02.png", "effect_event05_03.png",
};
// The picture index is draw + 3 * event: draw 2 of event 4 gives 14, the last of the 15 entries.
const int kPicturesPerEvent = 3;

// Street positions, upper street for screen state 1, lower for 2.
const eng::Vec2 kUpperStarts[] = {{470.0f, 1936.0f}, {130.0f, 1846.0f}, {390.0f, 1656.0f}};
const eng::Vec2 kLowerStarts[] = {{320.0f, 830.0f}, {140.0f, 830.0f}, {490.0f, 390.0f}};

const float kZOrder = 135.0f;
const float kFadePerSecond = 200.0f;  // opacity units
const float kShowSeconds = 10.0f;
// Pulse and sway rates are radians per second: a pulse takes about 3.1 seconds and scales between
// 0.92 and 1.08, a sway takes about 2.1 seconds and moves 8 to either side.
const float kPulseRate = 2.0f;
const float kPulseDepth = 0.08f;
const float kSwayRate = 3.0f;
const float kSwayWidth = 8.0f;

// Only the event is checked; draw must be 0 to 2, or the index runs into another event's pictures
// or past the table.
const char* PictureOf(int draw, int eventType) {
    if (eventType < 0 || eventType >= GameManager::kEventCount) {
        eng::logTag("CBalloon", "event type %d out of range, shown as event 0", eventType);
        eventType = 0;
    }
    return balloonSprite[draw + kPicturesPerEvent * eventType];
}

}  // namespace

CBalloon::CBalloon()
    : state(STATE_FADE_IN),
      sprite(nullptr),
      isCanDelete(false),
      isUpperScreen(false),
      isPulse(false),
      time(0.0f) {
    GameManager* g = GameManager::GetInstance();
    sprite = eng::Sprite::create(PictureOf(g->GetRandom(0, 2), g->GetEventType()));
    // The balloon's own reference keeps the sprite alive even when there is no main scene to hold
    // it. RemoveSprite gives it back.
    sprite->retain();
    ChooseStart();
    sprite->setOpacity(0);
    sprite->setGlobalZOrder(kZOrder);
    // position stays in street coordinates; the scroll is added only when the sprite is placed,
    // here and in Update.
    sprite->setPosition(position.x, position.y + g->GetScreenVectorY());
    if (CGameMain* scene = g->GetMainScene())
        scene->addChild(sprite);
    isPulse = g->GetRandom(0, 100) > 49;
    // Must follow ChooseStart, because Float sways around this point.
    startPosition = position;
}

CBalloon::~CBalloon() {
    // Safe to repeat after an earlier RemoveSprite, which leaves the pointer null.
    RemoveSprite();
}

// On the overview screen the balloon stays at the origin and fades out at once.
void CBalloon::ChooseStart() {
    GameManager* g = GameManager::GetInstance();
    GameManager::SCREEN_STATE screen = g->GetScreenState();
    if (screen == GameManager::SCREEN_PLAY1) {
        position = kUpperStarts[g->GetRandom(0, 2)];
        isUpperScreen = true;
    } else if (screen == GameManager::SCREEN_PLAY2) {
        position = kLowerStarts[g->GetRandom(0, 2)];
    }
}

void CBalloon::Update(float dt) {
    if (!sprite)
        return;
    float opacity = UpdateState(sprite->getOpacity(), dt);
    // Runs after UpdateState so that leaving the screen overrides a change to STATE_SHOW in the
    // same frame. The fade-out then begins from the current opacity, without a jump, and no state
    // leads back out of it.
    if (state != STATE_FADE_OUT && IsOffItsScreen())
        state = STATE_FADE_OUT;
    Float();
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    sprite->setPosition(position.x, position.y + GameManager::GetInstance()->GetScreenVectorY());
    time += dt;
}

float CBalloon::UpdateState(float opacity, float dt) {
    switch (state) {
    case STATE_FADE_IN:
        opacity += kFadePerSecond * dt;
        // The clamp keeps the value within the uint8_t that Update casts to. With dt 0.05 a step
        // is 10, so 250 would become 260 and is held at 255.
        if (opacity >= 255.0f) {
            opacity = 255.0f;
            state = STATE_SHOW;
        }
        break;
    case STATE_SHOW:
        // time counts from creation, so the 10 seconds include the fade-in.
        if (time > kShowSeconds)
            state = STATE_FADE_OUT;
        break;
    default:
        opacity -= kFadePerSecond * dt;
        if (opacity <= 0.0f) {
            opacity = 0.0f;
            // This only reports the end; the sprite stays, fully transparent, until RemoveSprite
            // or the destructor runs.
            isCanDelete = true;
        }
        break;
    }
    return opacity;
}

bool CBalloon::IsOffItsScreen() const {
    const GameManager* g = GameManager::GetInstance();
    GameManager::SCREEN_STATE own = isUpperScreen ? GameManager::SCREEN_PLAY1 : GameManager::SCREEN_PLAY2;
    return g->GetScreenState() != own || !g->GetIsEventAction();
}

// Both motions are computed from the total time, not added up frame by frame, so they do not
// drift. At time 0 the sine is 0, so the balloon begins at normal scale or at its start place.
void CBalloon::Float() {
    if (isPulse)
        sprite->setScale(1.0f - std::sin(kPulseRate * time) * kPulseDepth);
    else
        position.x = startPosition.x + std::sin(kSwayRate * time) * kSwayWidth;
}

void CBalloon::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

void CBalloon::DumpFields(JsonWriter& w) const {
    w.Field("type", isUpperScreen ? 1 : 2).Field("state", state);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isCanDelete", isCanDelete).Field("isUpperScreen", isUpperScreen);
    w.Field("isPulse", isPulse).Field("time", time);
    w.Field("startX", startPosition.x).Field("startY", startPosition.y);
    w.Field("opacity", sprite ? static_cast<int>(sprite->getOpacity()) : 0);
}
