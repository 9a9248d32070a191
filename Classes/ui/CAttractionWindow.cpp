// CAttractionWindow: the five options, their slide-in and the purchase.
#include "ui/CAttractionWindow.h"

#include <string>

#include "eng/AudioEngine.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "ui/WindowNodes.h"
#include "util/LocalizeUtil.h"

namespace {

// clang-format off
const CAttractionWindow::Option kOptions[CAttractionWindow::kOptionCount] = {
    // interval  duration
    {  8.0f,       900},
    { 10.0f,      1800},
    { 12.0f,      3600},
    { 15.0f,     14400},
    { 20.0f,     28800},
};
// clang-format on

const float kButtonX = 64.5f, kButtonY = 376.5f;
const float kIconX = 65.5f, kIconY = 581.5f;
const float kColumn = 127.0f;
const float kButtonHit = 0.9f;

// Options stand 127 apart, so option 4 has its button at 64.5 + 4 * 127 = 572.5.
float ButtonX(int i) {
    return kButtonX + kColumn * static_cast<float>(i);
}
float IconX(int i) {
    return kIconX + kColumn * static_cast<float>(i);
}

}  // namespace

const CAttractionWindow::Option& CAttractionWindow::GetOption(int index) {
    // An index outside the table reads as the first option, so callers get a valid reference for
    // any number.
    return kOptions[index >= 0 && index < kOptionCount ? index : 0];
}

// Builds the nodes at starting places; Update then sets positions every frame from the slide
// offsets. The heights here are not final for all of them: the title label starts at 1051 and
// Update puts it at 1070.
CAttractionWindow::CAttractionWindow() {
    GameManager* gm = GameManager::GetInstance();
    const float d = window::FontDiff();
    moneyLabel =
        window::AddLabel(std::to_string(gm->GetMoney()), 39, 220.0f, 980.0f + d, window::kMiddleRight, 245);
    titleLabel =
        window::AddLabel(LocalizedCString("UI_KYAKUYOSE"), 39, 18.0f, 1051.0f, window::kMiddleLeft, 245);
    explainLabel = window::AddLabel(LocalizedCString("UI_EXPLAIN_YOBIKOMI"), 25, 18.0f, 950.0f + d,
                                    window::kMiddleLeft, 245);
    backdrop = window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240);
    titlePanel = window::AddSprite("UI_cmn_TitleWindow.png", 140.5f, 1051.0f, 241);
    // The mark is made only if an attraction runs when the window opens, so later code has to test
    // the pointer.
    if (gm->GetCanCreateCustomer()) {
        const int running = gm->GetCreateButton();
        runningMark = window::AddSprite("UI_Event_ActiveIcon.png", IconX(running), kIconY, 264);
    }
    lamps.Create();
    for (int i = 0; i < kOptionCount; ++i) {
        buttons[i] = window::AddSprite("UI_Yobikomi_Button.png", ButtonX(i), kButtonY, 261);
        // Picture names count from 1: option 0 uses UI_Yobikomi_MainIcon01.png.
        std::string icon = "UI_Yobikomi_MainIcon0" + std::to_string(i + 1) + ".png";
        icons[i] = window::AddSprite(icon, IconX(i), kIconY, 260);
    }
}

void CAttractionWindow::Update(float dt) {
    // Two offsets are in play: this one carries the options, the explanation, the mark and the
    // lamps, and the other one carries the title and the money.
    const eng::Vec2 r = GetMoveBasePosition(true);
    for (int i = 0; i < kOptionCount; ++i) {
        buttons[i]->setPosition(r.x + ButtonX(i), kButtonY);
        icons[i]->setPosition(r.x + IconX(i), kIconY);
    }
    explainLabel->setPositionX(r.x + 18.0f);
    const eng::Vec2 l = GetMoveBasePosition(false);
    titlePanel->setPosition(l.x + 140.5f, 1051.0f);
    titleLabel->setPosition(l.x + 18.0f, 1070.0f);
    moneyLabel->setPosition(l.x + 220.0f, 1022.0f + window::FontDiff());
    GameManager* gm = GameManager::GetInstance();
    if (runningMark) {
        runningMark->setPosition(r.x + IconX(gm->GetCreateButton()), kIconY);
        // The attraction can run out while the window is open, so this is asked again every frame.
        if (!gm->GetCanCreateCustomer())
            window::Remove(runningMark);
    }
    lamps.Update(r.x, dt);
}

void CAttractionWindow::OnTouchBegan(const eng::Vec2& p) {
    touchDownIndex = window::HitIndex(buttons, kOptionCount, p, kButtonHit, kButtonHit, touchDownIndex);
}

void CAttractionWindow::OnTouchEnded(const eng::Vec2& p) {
    // Copied and cleared first, so every way out leaves no touch pending.
    const int index = touchDownIndex;
    touchDownIndex = kOptionCount;
    // kOptionCount means no button and lies one past the end of buttons, so it must be ruled out
    // before the array is read. The release has to land on the button that was pressed.
    if (index == kOptionCount || !window::Hit(buttons[index], p, kButtonHit, kButtonHit))
        return;
    Buy(index);
}

// A purchase replaces whatever attraction runs, from zero elapsed time.
void CAttractionWindow::Buy(int index) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect("SE_001.mp3");
    audio->playEffect("SYS_001.mp3");
    GameManager* gm = GameManager::GetInstance();
    gm->SetCreateStartTime();
    // The duration and interval come from the same row: option 2 stores 3600 seconds and one
    // arrival every 12.
    gm->SetCreateTimeMax(GetOption(index).duration);
    gm->SetCreateTiming(GetOption(index).interval);
    gm->SetCanCreateCustomer(true);
    gm->ResetCreateCustomerCount();
    // The constructor and Update read this index back to place the running mark, so it must be set
    // before the save for a reopened window to mark the right option.
    gm->SetCreateButton(index);
    // Saved at once: a purchase must outlive a crash or a kill right after it.
    gm->DataSave();
    OnIsCanDelete();
}

// Must list every node the constructor adds; a new node needs its line here too.
void CAttractionWindow::RemoveSprite() {
    window::Remove(backdrop);
    window::Remove(titlePanel);
    window::Remove(titleLabel);
    window::Remove(moneyLabel);
    window::Remove(explainLabel);
    window::Remove(runningMark);
    for (int i = 0; i < kOptionCount; ++i) {
        window::Remove(buttons[i]);
        window::Remove(icons[i]);
    }
    lamps.RemoveSprite();
}

void CAttractionWindow::DumpOwnFields(JsonWriter& w) const {
    // Only the mark's presence is dumped: a pointer value would differ between runs that are
    // otherwise equal.
    w.Field("touchDownIndex", touchDownIndex).Field("hasRunningMark", runningMark != nullptr);
    lamps.DumpFields(w);
}
