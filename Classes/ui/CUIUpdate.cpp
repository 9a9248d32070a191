// CUI: the per-frame work — notices, the fades, the money and the gauges.
#include <cstdint>
#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "ui/CUI.h"
#include "util/LocalizeUtil.h"

namespace {

const float kFadePerSecond = 120.0f;  // opacity units; a full fade takes 2.125 s
const float kEventSeconds = 1800.0f;  // an event lasts half an hour
const float kBarLeft = 291.5f;        // the bars grow to the right from here
const float kBarFullWidth = 230.0f;   // the bar pictures are one unit wide
const eng::Vec2 kEmptyCreateBar(292.5f, 1066.0f);
const char* const kEventTitleKeys[GameManager::kEventCount] = {
    "EVENT01_TITLE", "EVENT02_TITLE", "EVENT03_TITLE", "EVENT04_TITLE", "EVENT05_TITLE",
};

// A non-finite or out-of-range value would make the conversion undefined.
uint8_t ToOpacity(float value) {
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : static_cast<uint8_t>(value);
}

void HideCreateBar(eng::Sprite* bar) {
    bar->setPosition(kEmptyCreateBar);
    bar->setScale(0.0f);
}

}  // namespace

void CUI::Update(float dt) {
    GameManager* g = GameManager::GetInstance();
    g->UpdateNotice(dt);
    UpdateFade(dt);
    moneyLabel->setString(std::to_string(g->GetMoney()));
    UpdateGauges();
    UpdateEventCaption();
}

// The rise and the fall of one frame both start from the money label's
// opacity, so a day change that begins during the fade-in holds the HUD.
void CUI::UpdateFade(float dt) {
    const float step = kFadePerSecond * dt;
    if (isFadeIn) {
        float opacity = moneyLabel->getOpacity() + step;
        if (opacity > 255.0f) {
            opacity = 255.0f;
            isFadeIn = false;
        }
        SetAllOpacity(opacity);
    }
    if (GameManager::GetInstance()->GetIsDayChange()) {
        float opacity = moneyLabel->getOpacity() - step;
        if (opacity < 0.0f) {
            opacity = 0.0f;
            isFadeIn = false;
        }
        SetAllOpacity(opacity);
    } else if (moneyLabel->getOpacity() != 255) {
        isFadeIn = true;
    }
}

void CUI::SetAllOpacity(float opacity) {
    const uint8_t value = ToOpacity(opacity);
    eng::Sprite* labels[] = {dayLabel, monthLabel, moneyLabel, eventLabel, createLabel};
    for (eng::Sprite* node : labels) node->setOpacity(value);
    for (eng::Sprite* node : sprites) node->setOpacity(value);
}

// Differences are taken in float: a clock far off the saved start times
// gives elapsed times near the int limits.
void CUI::UpdateGauges() {
    GameManager* g = GameManager::GetInstance();
    eng::Sprite* createBar = sprites[SPRITE_CREATE_BAR];
    if (!g->GetCanCreateCustomer()) {
        HideCreateBar(createBar);
        return;
    }
    const float total = static_cast<float>(g->GetCreateTimeMax());
    const float elapsed = static_cast<float>(g->GetCreateElapsedTime());
    SetBar(createBar, GetGraphProgress(total - elapsed, total));
    if (!g->GetIsEventAction())
        return;
    const float eventElapsed = static_cast<float>(g->GetEventElapsedTime());
    SetBar(sprites[SPRITE_EVENT_BAR], GetGraphProgress(kEventSeconds - eventElapsed, kEventSeconds));
    if (g->GetCreateElapsedTime() > g->GetCreateTimeMax())
        HideCreateBar(createBar);
}

void CUI::UpdateEventCaption() {
    GameManager* g = GameManager::GetInstance();
    if (g->GetIsEventAction()) {
        const int type = g->GetEventType();
        if (type >= 0 && type < GameManager::kEventCount)
            eventLabel->setString(LocalizedCString(kEventTitleKeys[type]));
        return;
    }
    eventLabel->setString(LocalizedCString("UI_EVENT"));
    eng::Sprite* eventBar = sprites[SPRITE_EVENT_BAR];
    eventBar->setScale(0.0f);
    eventBar->setPositionX(kBarLeft);
}

void CUI::SetBar(eng::Sprite* bar, float fraction) {
    bar->setScale(fraction * kBarFullWidth, 1.0f);
    bar->setPositionX(kBarLeft + fraction * kBarFullWidth / 2.0f);
}

float CUI::GetGraphProgress(float remaining, float total) const {
    // No length means nothing is left; this also keeps 0 / 0 out.
    if (!(total > 0.0f))
        return 0.0f;
    const float fraction = remaining / total;
    if (fraction > 1.0f)
        return 1.0f;
    return fraction > 0.0f ? fraction : 0.0f;
}
