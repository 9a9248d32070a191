// Monkey: the calm stretch and the road of the reward prompt. Elsewhere the
// clock's jumps and the restarts end every attraction long before the fever
// character's first 15 s; here an attraction is bought through its window and
// runs undisturbed, the character is tapped, its prompt answered either way,
// the video ends as the host reports it, and a fever runs out.
#include <string>

#include "debug/JsonReader.h"
#include "debug/Monkey.h"
#include "eng/Sprite.h"
#include "platform/HostBridge.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/StateDump.h"
#include "ui/CAttractionWindow.h"
#include "ui/CIconManager.h"

namespace {

const long kCalmMinFrames = 20 * 60;  // the undisturbed time after the purchase
const long kCalmMaxFrames = 40 * 60;
const long kStretchMaxFrames = 150 * 60;  // a stretch that never reaches the streets gives up
const int kLeavingState = 8;
const int kAttractionKind = 0;
const int kMainIcons = 4;
const float kFirstCharaTimer = 285.0f;  // the fever character comes at 300 s of arrival time

bool IsTrue(const JsonValue& dump, const char* path) {
    const JsonValue* v = dump.FindPath(path);
    return v && v->GetType() == JsonValue::BOOL && v->GetBool();
}

bool IsSet(const JsonValue* v) {
    return v && !v->IsNull();
}

bool ReadDump(JsonValue& dump) {
    std::string error;
    return JsonValue::Parse(DumpStateJson(), dump, error);
}

// The player is in the streets and may use the icon bar.
bool InStreets(const JsonValue& dump) {
    return IsTrue(dump, "isGameMain") && IsTrue(dump, "mainScene.isTitleTapped") &&
           !IsSet(dump.Find("help")) && dump.NumberAt("store.isStartHelp", 0) != 0 &&
           !IsTrue(dump, "isDayChange") && IsSet(dump.FindPath("mainScene.iconManager"));
}

// The open window's kind, -1 for none; a detail pop-up keeps the icons still.
int OpenWindowKind(const JsonValue& dump, bool& detail) {
    const JsonValue* window = dump.FindPath("mainScene.iconManager.window");
    if (!IsSet(window))
        return -1;
    detail = IsTrue(*window, "isDetailShown") || IsTrue(*window, "isPopUp");
    return static_cast<int>(window->NumberAt("kind", -1));
}

bool IsCharaHopping(const JsonValue& dump) {
    const JsonValue* chara = dump.Find("feverChara");
    return IsSet(chara) && chara->NumberAt("state", kLeavingState) != kLeavingState;
}

CIconManager* Icons() {
    const CGameMain* scene = GameManager::GetInstance()->GetMainScene();
    return scene ? scene->GetIconManager() : nullptr;
}

}  // namespace

// In a process whose fever character has come already the next is 300 s of
// arrival time away: a restart brings it back to 15 s.
void Monkey::BeginStretch() {
    ++road.stretches;
    stretch = Stretch();
    stretch.on = true;
    stretch.endBy = frames + kStretchMaxFrames;
    JsonValue dump;
    const bool charaDue = ReadDump(dump) && (IsTrue(dump, "isFirstCreateTimeMax") ||
                                             dump.NumberAt("feverCharaTimer", 0) >= kFirstCharaTimer ||
                                             IsSet(dump.Find("feverChara")));
    if (!charaDue) {
        queue.push_back({QUIT, {}, 0});
        return;
    }
    if (!PlanStretch())
        PlanCalm();
}

// False once the stretch is over: the calm time has passed with no fever
// character hopping, no prompt up and no fever running, or it has run too
// long.
bool Monkey::PlanStretch() {
    JsonValue dump;
    if (!ReadDump(dump)) {
        stretch.on = false;
        return false;
    }
    if (IsSet(dump.FindPath("mainScene.rewardPrompt"))) {
        PlanAnswer(dump);
        return true;
    }
    const bool calmOver = stretch.bought && frames >= stretch.calmUntil && !IsTrue(dump, "isFeverTime") &&
                          !IsCharaHopping(dump);
    if (calmOver || frames >= stretch.endBy) {
        stretch.on = false;
        return false;
    }
    if (!InStreets(dump) || !(PlanPurchase(dump) || PlanFeverChara(dump)))
        PlanCalm();
    return true;
}

// The attraction window is opened from its icon and, once it has slid in, one
// of its options is tapped. False when the purchase has been made.
bool Monkey::PlanPurchase(const JsonValue& dump) {
    if (stretch.bought)
        return false;
    if (stretch.tapClock != 0 && IsTrue(dump, "canCreateCustomer") &&
        dump.NumberAt("createStartTime", 0) >= stretch.tapClock) {
        stretch.bought = true;
        stretch.calmUntil = frames + Roll(kCalmMinFrames, kCalmMaxFrames);
        return false;
    }
    bool detail = false;
    const int kind = OpenWindowKind(dump, detail);
    CIconManager* icons = Icons();
    if (detail || !icons) {
        PlanCalm();
    } else if (kind != kAttractionKind) {
        PlanTap(icons->GetMainIcon(kAttractionKind)->getPosition());
    } else if (dump.NumberAt("mainScene.iconManager.window.rightOffset", 1) != 0) {
        queue.push_back({WAIT, {}, 5});
    } else if (const auto* window = dynamic_cast<const CAttractionWindow*>(icons->GetWindow())) {
        stretch.tapClock = GameManager::GetRealTime();
        PlanTap(window->GetButton(Roll(0, CAttractionWindow::kOptionCount - 1))->getPosition());
    } else {
        PlanCalm();
    }
    return true;
}

// The fever character is tapped where it hops; an open window, which keeps
// touches from it, is closed from its icon first.
bool Monkey::PlanFeverChara(const JsonValue& dump) {
    if (!IsCharaHopping(dump))
        return false;
    const JsonValue* chara = dump.Find("feverChara");
    bool detail = false;
    const int kind = OpenWindowKind(dump, detail);
    if (kind < 0) {
        PlanTap(eng::Vec2(static_cast<float>(chara->NumberAt("x", 0)),
                          static_cast<float>(chara->NumberAt("y", 0))));
        return true;
    }
    if (detail || kind >= kMainIcons || !Icons())
        return false;
    PlanTap(Icons()->GetMainIcon(kind)->getPosition());
    return true;
}

// Accepting twice as often as declining.
void Monkey::PlanAnswer(const JsonValue& dump) {
    const char* button = Roll(0, 2) ? "mainScene.rewardAcceptButton" : "mainScene.rewardDeclineButton";
    PlanTap(eng::Vec2(static_cast<float>(dump.NumberAt(std::string(button) + ".x", 0)),
                      static_cast<float>(dump.NumberAt(std::string(button) + ".y", 0))));
}

// The host plays the video for a few seconds and reports how it ended.
void Monkey::PlanVideo() {
    videoPending = false;
    queue.push_back({WAIT, {}, Roll(60, 600)});
    queue.push_back({VIDEO, {}, Roll(0, 3) ? HOST_REWARD_WATCHED : HOST_REWARD_DECLINED});
}

// What a player does meanwhile: taps, drags and pauses, nothing that moves
// the clock or leaves the game.
void Monkey::PlanCalm() {
    const int pick = Roll(1, 100);
    if (pick <= 50)
        PlanTap(PickPoint());
    else if (pick <= 60)
        PlanDrag(false);
    else if (pick <= 65)
        PlanDrag(true);
    else if (pick <= 70)
        PlanOddTouch();
    else
        queue.push_back({WAIT, {}, Roll(10, 90)});
}

// A touch's end took the prompt away: it was answered, by the button it
// ended on.
void Monkey::NoteAnswer(bool onDecline) {
    if (onDecline) {
        ++road.declined;
    } else {
        ++road.accepted;
        videoPending = true;
    }
}

std::string Monkey::FeverRoadSummary() const {
    return "prompt answers " + std::to_string(road.accepted + road.declined) + " (accept " +
           std::to_string(road.accepted) + ", decline " + std::to_string(road.declined) + "), videos " +
           std::to_string(road.watched + road.unwatched) + " (watched " + std::to_string(road.watched) +
           ", not " + std::to_string(road.unwatched) + "), calm stretches " + std::to_string(road.stretches);
}
