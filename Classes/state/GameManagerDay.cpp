// GameManager: the festival calendar. Letters, and once they are all spent
// every 110th visitor tapped, bring a new day: the street scrolls back to the
// overview, shells go up during the first two seconds of the day's clock,
// and after eight seconds the street returns to the screen it left and the
// HUD shows the date.
#include <algorithm>
#include <iterator>

#include "actors/CFireworksManager.h"
#include "eng/AudioEngine.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "ui/CUI.h"

namespace {

const char* const kDayIndexKey = "dayChangeIndex";
// Letters needed for each letter day, by the stored day index.
// clang-format off
const int kDayLetters[] = {
    7,
    14,
    21,
    28,
    35,
    42,
    48,
    55,
    60,
};
// clang-format on
const int kLetterDays = static_cast<int>(std::size(kDayLetters));
const int kTapsPerLateDay = 110;
const float kDaySeconds = 8.0f;     // of the clock, which stands while the street scrolls
const float kReturnSeconds = 7.5f;  // the street starts back to where it was
const float kLaunchSeconds = 2.0f;
const float kLaunchInterval = 0.4f;
const int kLaunchSoundOdds = 5;  // one launch in this many is heard
const int kLaunchWidth = 640;
const int kLaunchLowest = 100, kLaunchHighest = 400;
const int kLeftEdge = 100, kRightEdge = 540;  // shells launched nearer the edge do not drift out
const float kScaleMin = 0.5f, kScaleMax = 1.0f;
// Shell type by launch kind: kinds 0..1 near the left edge, 1..2 near the right.
// clang-format off
const CFireworksManager::TYPE kKindTypes[] = {
    CFireworksManager::TYPE_RIGHT,
    CFireworksManager::TYPE_STRAIGHT,
    CFireworksManager::TYPE_LEFT,
};
// clang-format on

}  // namespace

// A tap that finds the street on the overview (the title, or a day already
// changing) starts nothing, and the same letter day waits for the next tap.
void GameManager::SetDayChange() {
    const int k = GetDayChangeIndex();
    if (k < kLetterDays) {
        if (GetLetterCount() >= kDayLetters[k] && screenState != SCREEN_OVERVIEW) {
            StartDayChange();
            keyValueStore->setIntegerForKey(kDayIndexKey, k + 1);
            keyValueStore->flush();
        }
        return;
    }
    // The count restarts even when no day change can start.
    if (++tapNum < kTapsPerLateDay)
        return;
    tapNum = 0;
    if (screenState != SCREEN_OVERVIEW)
        StartDayChange();
}

int GameManager::GetDayChangeIndex() const {
    const int k = keyValueStore->getIntegerForKey(kDayIndexKey);
    if (k >= 0)
        return k;
    eng::logTag("GameManager", "stored \"%s\" = %d is below 0, read as 0", kDayIndexKey, k);
    return 0;
}

void GameManager::StartDayChange() {
    dayChangeReturnState = screenState;
    SetIsDayChange(true);
    SetScreenState(SCREEN_OVERVIEW);
}

// Every call of SetScreenState marks the street as scrolling again, so from
// 7.5 s the clock waits until the street is back on the screen it left.
// Launches follow the clock while it stands at 0 too, so shells already go
// up while the street scrolls to the overview.
void GameManager::DayChangeUpdate(float dt) {
    if (!isDayChange)
        return;
    if (!isMoveScreen)
        dayChangeTimer += dt;
    if (dayChangeTimer > kDaySeconds) {
        EndDayChange();
        return;
    }
    if (dayChangeTimer > kReturnSeconds)
        SetScreenState(dayChangeReturnState);
    if (dayChangeTimer < kLaunchSeconds)
        CreateFireworks(dt);
}

// The clock is back at 0 here, but the day is over: a shell launched now
// would rise over the play street once the show has ended.
void GameManager::EndDayChange() {
    SetIsDayChange(false);
    dayChangeTimer = 0.0f;
    if (ui)
        ui->SetDayText();
}

void GameManager::CreateFireworks(float dt) {
    if (fireworksTimer > kLaunchInterval) {
        fireworksTimer = 0.0f;
        if (GetRandom(0, kLaunchSoundOdds - 1) == 0)
            eng::AudioEngine::getInstance()->playEffect("SE_003.mp3", false, 1.0f, 0.0f, 1.0f);
        LaunchFireworks();
    }
    fireworksTimer += dt;
}

// A full table skips the launch without drawing anything.
void GameManager::LaunchFireworks() {
    CFireworksManager** slot = std::find(std::begin(fireworks), std::end(fireworks), nullptr);
    if (slot == std::end(fireworks))
        return;
    const int x = GetRandom(0, kLaunchWidth);
    const int y = GetRandom(kLaunchLowest, kLaunchHighest);
    int kind = GetRandom(0, 2);
    if (x < kLeftEdge)
        kind = GetRandom(0, 1);
    if (x > kRightEdge)
        kind = GetRandom(1, 2);
    const float scale = GetRandom(kScaleMin, kScaleMax);
    *slot = new CFireworksManager(kKindTypes[kind], scale, eng::Vec2(float(x), float(y)));
}

CFireworksManager* GameManager::GetFireworksPtr(int i) const {
    return i >= 0 && i < kFireworksSlots ? fireworks[i] : nullptr;
}
