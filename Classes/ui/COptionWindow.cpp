// COptionWindow: the layout, the switches with their volumes, the guide
// button and the close button.
#include "ui/COptionWindow.h"

#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "ui/WindowNodes.h"

namespace {

// The main scene applies the same volumes at start-up from the stored options.
const float kMusicVolume = 0.45f;
const float kEffectsVolume = 0.405f;

void ApplyMusic(bool on) {
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(on ? kMusicVolume : 0.0f);
}
void ApplyEffects(bool on) {
    eng::AudioEngine::getInstance()->setEffectsVolume(on ? kEffectsVolume : 0.0f);
}

struct SwitchRow {
    float y;
    bool (GameManager::*get)() const;
    void (GameManager::*set)(bool);
    void (*apply)(bool on);  // what the setting changes at once besides itself, if anything
};
// clang-format off
const SwitchRow kSwitches[COptionWindow::CONTROL_GUIDE] = {
    {721.0f, &GameManager::GetBgm,  &GameManager::SetBgm,  ApplyMusic},
    {615.0f, &GameManager::GetSe,   &GameManager::SetSe,   ApplyEffects},
    {519.0f, &GameManager::GetPush, &GameManager::SetPush, nullptr},
};
// clang-format on
const float kSwitchX = 503.0f;
const float kButtonZ = 260.0f;
const float kButtonHitX = 0.9f, kButtonHitY = 0.3f;

const char* SwitchImage(bool on) {
    return on ? "UI_button_09_option_on.png" : "UI_button_09_option_off.png";
}

bool IsOn(const SwitchRow& row) {
    return (GameManager::GetInstance()->*row.get)();
}

}  // namespace

COptionWindow::COptionWindow() {
    backdrop = window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240);
    panel = window::AddSprite("UI_Option_BG.png", 319.5f, 583.5f, 241);
    for (int i = 0; i < CONTROL_GUIDE; ++i) {
        const SwitchRow& row = kSwitches[i];
        buttons[i] = window::AddSprite(SwitchImage(IsOn(row)), kSwitchX, row.y, kButtonZ);
    }
    buttons[CONTROL_GUIDE] = window::AddSprite("UI_button_10_option_miru.png", 504.0f, 423.0f, kButtonZ);
    closeButton = window::AddSprite("UI_com_PopWindow_Button01.png", 155.5f, 311.5f, kButtonZ);
}

bool COptionWindow::Hit(int control, const eng::Vec2& p) const {
    if (control == CONTROL_CLOSE)
        return window::Hit(closeButton, p, 1.0f, 1.0f);
    return window::Hit(buttons[control], p, kButtonHitX, kButtonHitY);
}

void COptionWindow::OnTouchBegan(const eng::Vec2& p) {
    if (GameManager::GetInstance()->GetHelpPtr())
        return;
    for (int control = 0; control < CONTROL_NONE; ++control) {
        if (Hit(control, p))
            touchDownIndex = control;
    }
}

void COptionWindow::OnTouchEnded(const eng::Vec2& p) {
    const int index = touchDownIndex;
    touchDownIndex = CONTROL_NONE;
    if (GameManager::GetInstance()->GetHelpPtr() || index == CONTROL_NONE || !Hit(index, p))
        return;
    Act(index);
}

// The guide starts over the open window, which stays open behind it.
void COptionWindow::Act(int control) {
    if (control == CONTROL_GUIDE) {
        GameManager::GetInstance()->CreateHelp();
    } else if (control == CONTROL_CLOSE) {
        OnIsCanDelete();
        eng::AudioEngine::getInstance()->playEffect("SYS_002.mp3");
    } else {
        Toggle(control);
    }
}

void COptionWindow::Toggle(int control) {
    const SwitchRow& row = kSwitches[control];
    GameManager* gm = GameManager::GetInstance();
    const bool on = !IsOn(row);
    (gm->*row.set)(on);
    buttons[control]->setTexture(SwitchImage(on));
    if (row.apply)
        row.apply(on);
    // Saved at once: a switch must outlive a crash or a kill right after it.
    gm->DataSave();
}

void COptionWindow::RemoveSprite() {
    window::Remove(backdrop);
    for (eng::Sprite*& button : buttons) window::Remove(button);
    window::Remove(panel);
    window::Remove(closeButton);
}

void COptionWindow::DumpOwnFields(JsonWriter& w) const {
    w.Field("touchDownIndex", touchDownIndex);
}
