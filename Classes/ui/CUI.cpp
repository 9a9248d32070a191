// CUI: building the HUD's nodes, the festival calendar and the state dump.
// The per-frame work is in CUIUpdate.cpp.
#include "ui/CUI.h"

#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "eng/Texture2D.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace {

const eng::Color4B kLightText(249, 249, 235, 255);
const eng::Color4B kDarkText(64, 55, 65, 255);
const char* const kFont = "font.ttf";

// Rows are looked up by the SPRITE enum, so the two orders must stay in step. The position is
// applied when the sprite is created, globalZ only later in SetFinalOrder.
struct SpriteRow {
    const char* image;
    float x, y;
    float globalZ;
};
// clang-format off
const SpriteRow kSpriteTable[CUI::SPRITE_COUNT] = {
    {"UI_com_Icon_OP.png",      38.0f,  1088.5f, 210.0f},
    {"UI_Top_Graph_Bar01.png",  291.5f, 1004.0f, 202.0f},
    {"UI_Top_Graph_Bar02.png",  291.5f, 1066.0f, 202.0f},
    {"UI_Top_Graph_BG02.png",   407.0f, 1066.0f, 203.0f},
    {"UI_Top_Graph_BG01.png",   407.0f, 1066.0f, 201.0f},
    {"UI_Top_Graph_BG02.png",   407.0f, 1004.0f, 203.0f},
    {"UI_Top_Graph_BG01.png",   407.0f, 1004.0f, 201.0f},
    {"UI_top_MainUI_BG.png",    320.0f, 936.0f,  200.0f},
};
// clang-format on

// Month, day, and the most letters collected that still show that date.
// clang-format off
const CUI::CalendarDay kCalendar[] = {
    {8, 23,  6},
    {8, 24, 13},
    {8, 25, 20},
    {8, 26, 27},
    {8, 27, 34},
    {8, 28, 41},
    {8, 29, 47},
    {8, 30, 54},
    {8, 31, 59},
    {9,  1, 60},
};
// clang-format on

float FontHeightCorrection() {
    // The constructor passes this one offset to both label builders, which add it to each label's
    // y; the sprites stay at their table positions.
    return tavin::Util::getFontLocalizeDiffHeight(tavin::Util::getLoacalize());
}

// The returned label is not yet retained; AddNode must take it before the autorelease pool can
// drop it.
eng::Label* MakeLabel(const std::string& text, float size, float x, float y, const eng::Vec2& anchor,
                      const eng::Color4B& colour) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, size);
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    return label;
}

void DumpLabel(JsonWriter& w, const char* name, const eng::Label* label) {
    w.Key(name).BeginObject().Field("text", label->getString());
    w.Field("x", label->getPositionX()).Field("y", label->getPositionY());
    // The opacity is widened to int so that it is written as a number and not taken for a
    // character.
    w.Field("opacity", int(label->getOpacity())).EndObject();
}

}  // namespace

// Handed to the game state only once whole: counting the letters for the
// date may make the letter notice, whose save lets the save listener (the
// monkey's dump) read the game state, and a half-built HUD has no nodes yet.
CUI::CUI() : sprites(), moneyLabel(), createLabel(), eventLabel(), monthLabel(), dayLabel(), isFadeIn(true) {
    // The order matters: SetDayText writes into the date labels, so they must exist first, and
    // SetFinalOrder touches the sprites and all five labels, so it follows both builders.
    const float d = FontHeightCorrection();
    CreateDateLabels(d);
    SetDayText();
    CreateMoneyLabels(d);
    CreateSprites();
    SetFinalOrder();
    GameManager::GetInstance()->SetUIData(this);
}

CUI::~CUI() {
    GameManager* g = GameManager::GetInstance();
    // Another HUD may have registered since; its pointer must survive this one's destruction.
    if (g->GetUIData() == this)
        g->SetUIData(nullptr);
    eng::Sprite* labels[] = {moneyLabel, createLabel, eventLabel, monthLabel, dayLabel};
    for (eng::Sprite* node : labels) {
        // Detach before releasing: release gives up the HUD's own reference, after which the node
        // may be gone.
        node->removeFromParent();
        node->release();
    }
    for (eng::Sprite* node : sprites) {
        node->removeFromParent();
        node->release();
    }
}

void CUI::CreateDateLabels(float d) {
    const eng::Vec2 centre(0.5f, 0.5f);
    // "8" and "23" match the first calendar row. They remain on show if SetDayText finds no date
    // for the letter count.
    monthLabel = MakeLabel("8", 31.0f, 232.0f, 1079.0f + d, centre, kDarkText);
    AddNode(monthLabel);
    dayLabel = MakeLabel("23", 31.0f, 232.0f, 1029.0f + d, centre, kDarkText);
    AddNode(dayLabel);
}

void CUI::CreateMoneyLabels(float d) {
    const eng::Vec2 middleRight(1.0f, 0.5f);
    const eng::Vec2 middleLeft(0.0f, 0.5f);
    const std::string money = std::to_string(GameManager::GetInstance()->GetMoney());
    // Anchored at its right edge, so a longer amount grows to the left from x 185.
    moneyLabel = MakeLabel(money, 39.0f, 185.0f, 1084.5f + d, middleRight, kLightText);
    AddNode(moneyLabel);
    createLabel =
        MakeLabel(LocalizedCString("UI_YOBIKOMI"), 30.0f, 300.0f, 1101.0f + d, middleLeft, kLightText);
    AddNode(createLabel);
    eventLabel = MakeLabel(LocalizedCString("UI_EVENT"), 30.0f, 300.0f, 1030.0f + d, middleLeft, kLightText);
    AddNode(eventLabel);
}

void CUI::CreateSprites() {
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        sprites[i] = eng::Sprite::create(kSpriteTable[i].image);
        sprites[i]->setPosition(kSpriteTable[i].x, kSpriteTable[i].y);
        AddNode(sprites[i]);
    }
}

// Within each gauge the back is at 201, the bar at 202 and the frame at 203, so the bar fills
// between them. The panel at 200 lies beneath everything, and the date labels share 210 with the
// money icon.
void CUI::SetFinalOrder() {
    for (int i = 0; i < SPRITE_COUNT; ++i) sprites[i]->setGlobalZOrder(kSpriteTable[i].globalZ);
    moneyLabel->setGlobalZOrder(201.0f);
    createLabel->setGlobalZOrder(201.0f);
    eventLabel->setGlobalZOrder(201.0f);
    monthLabel->setGlobalZOrder(210.0f);
    dayLabel->setGlobalZOrder(210.0f);
    // The bars are stretched up to 230 times their width; linear filtering
    // would smear their ends.
    for (int bar : {SPRITE_EVENT_BAR, SPRITE_CREATE_BAR}) {
        if (eng::Texture2D* texture = sprites[bar]->getTexture())
            texture->setAliasTexParameters();
    }
}

// The HUD keeps its own reference so its nodes outlive a scene-less test
// and the autorelease pool alike.
void CUI::AddNode(eng::Sprite* node) {
    node->retain();
    // Nodes start invisible; with isFadeIn initially true, UpdateFade raises them all together
    // from the money label's opacity.
    node->setOpacity(0);
    // Without a main scene the node stays parentless, held only by the reference taken above.
    if (CGameMain* scene = GameManager::GetInstance()->GetMainScene())
        scene->addChild(node);
}

// Past the last threshold there is no date, and the labels keep the text they already had.
void CUI::SetDayText() {
    const CalendarDay* date = GetCalendarDay(GameManager::GetInstance()->GetLetterCount());
    if (!date)
        return;
    monthLabel->setString(std::to_string(date->month));
    dayLabel->setString(std::to_string(date->day));
}

const CUI::CalendarDay* CUI::GetCalendarDay(int letterCount) {
    // The first match wins, so thresholds must ascend. With 7 letters, 6 is too small and 13
    // covers it, giving 24 August; 60 gives 1 September and 61 gives nullptr.
    for (const CalendarDay& date : kCalendar) {
        if (date.letterThreshold >= letterCount)
            return &date;
    }
    return nullptr;
}

eng::Sprite* CUI::GetSprite(int index) const {
    return index >= 0 && index < SPRITE_COUNT ? sprites[index] : nullptr;
}

// Reads every node without a null check, so it relies on the constructor having finished. Sprites
// are written in SPRITE order and carry no names, so a reader identifies them by position.
void CUI::DumpFields(JsonWriter& w) const {
    w.Key("sprites").BeginArray();
    for (const eng::Sprite* s : sprites) {
        w.BeginObject().Field("x", s->getPositionX()).Field("y", s->getPositionY());
        w.Field("scaleX", s->getScaleX()).Field("scaleY", s->getScaleY());
        w.Field("opacity", int(s->getOpacity())).EndObject();
    }
    w.EndArray();
    DumpLabel(w, "moneyLabel", moneyLabel);
    DumpLabel(w, "createLabel", createLabel);
    DumpLabel(w, "eventLabel", eventLabel);
    DumpLabel(w, "monthLabel", monthLabel);
    DumpLabel(w, "dayLabel", dayLabel);
    w.Field("isFadeIn", isFadeIn);
}
