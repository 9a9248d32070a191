// CHelp: the carousel of the guide's pages, the swipes that turn them and
// the stored mark that the guide was seen to its end.
#include "ui/CHelp.h"

#include <cmath>

#include "actors/ActorSprite.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "ui/WindowNodes.h"

namespace {

const char* const kPageFrames[CHelp::kPageCount] = {
    "prologue.png",
    "Tutorial01.png",
    "Tutorial02.png",
    "Tutorial03.png",
};
// Where the first page rests for each page number 1..5; the others follow
// one screen width apart, so the page shown sits at the screen centre and at
// 5 all four are off the left edge.
const float kFirstPageTargets[] = {
    320.0f,    // 1: the prologue
    -320.0f,   // 2: the first lesson
    -960.0f,   // 3: the second lesson
    -1600.0f,  // 4: the third lesson
    -2560.0f,  // 5: finished
};
const float kPageWidth = 640.0f;
const float kPageY = 568.0f;
const float kGlobalZ = 500.0f;
// Far from its target a page moves this much a frame; the fixed height of
// the direction vector slows it to about 0.14 of the gap a frame near it.
const float kStepPerFrame = 80.0f;
const float kEaseHeight = 568.0f;
const float kSnap = 0.5f;
const float kEndDistance = 20.0f;  // from its final place the slide-out counts as done
const float kSwipe = 20.0f;        // a larger step between moves is a swipe, not a drag
const float kReadyX = 450.0f;      // the prologue must be this close before touches count
const char* const kTurnSound = "SYS_003.mp3";

void PlayTurn() {
    eng::AudioEngine::getInstance()->playEffect(kTurnSound, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

CHelp::CHelp() {
    PlayTurn();
    for (int i = 0; i < kPageCount; ++i) {
        const float x = kFirstPageTargets[0] + static_cast<float>(i + 1) * kPageWidth;
        pages[i] = window::AddSprite(kPageFrames[i], x, kPageY, kGlobalZ);
        pages[i]->setOpaque(true);  // full-screen pictures: the street under them is not drawn
    }
}

// The game state may drop a guide that has not finished (a new game, tests).
CHelp::~CHelp() {
    RemovePages();
}

void CHelp::Update() {
    if (isCanDelete)
        return;
    MoveHelp();
    if (isEnd)
        DeleteHelp();
}

void CHelp::MoveHelp() {
    for (int i = 0; i < kPageCount; ++i) {
        float x = pages[i]->getPositionX();
        const float t = TargetX(i);
        x += eng::Vec2(t - x, kEaseHeight).getNormalized().x * kStepPerFrame;
        if (std::fabs(x - t) < kSnap)
            x = t;
        if (page >= endPage && std::fabs(x - t) < kEndDistance)
            isEnd = true;
        pages[i]->setPosition(x, kPageY);
    }
}

float CHelp::TargetX(int i) const {
    return static_cast<float>(i) * kPageWidth + kFirstPageTargets[page - 1];
}

void CHelp::DeleteHelp() {
    GameManager::GetInstance()->SetIsStartHelp();
    RemovePages();
    isCanDelete = true;
}

void CHelp::RemovePages() {
    for (eng::Sprite*& sprite : pages) ReleaseActorSprite(sprite);
}

void CHelp::OnTouch(const eng::Vec2& p) {
    if (!isCanDelete)
        touchStart = p;
}

// A slow drag drags its start point along, so it ends as a tap; a quick
// swipe leaves its start point behind at the first move.
void CHelp::OnTouchMoved(const eng::Vec2& p) {
    if (!isCanDelete && std::fabs(touchStart.x - p.x) < kSwipe)
        touchStart = p;
}

// A tap and a swipe to the left both go forward.
void CHelp::OnTouchEnded(const eng::Vec2& p) {
    if (isCanDelete || pages[0]->getPositionX() > kReadyX)
        return;
    const float dx = p.x - touchStart.x;
    if (dx > kSwipe) {
        if (page >= firstBackPage)
            TurnPage(-1);
    } else if (page < endPage) {
        TurnPage(1);
    }
}

void CHelp::TurnPage(int step) {
    page += step;
    PlayTurn();
}

void CHelp::DumpFields(JsonWriter& w) const {
    const float x = pages[0] ? pages[0]->getPositionX() : 0.0f;
    w.Field("type", 0).Field("state", page).Field("x", x).Field("y", kPageY);
    w.Field("isCanDelete", isCanDelete).Field("isEnd", isEnd);
    w.Field("touchStartX", touchStart.x).Field("touchStartY", touchStart.y);
}
