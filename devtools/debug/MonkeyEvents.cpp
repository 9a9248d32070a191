// Monkey: what the next event is, and where on the screen it touches. Most
// touches aim at a node that is drawn (an icon, a button, a visitor, a
// window's part), so that every window and pop-up is reached; a few land
// anywhere.
#include <algorithm>
#include <cmath>

#include "actors/CCustomer.h"
#include "debug/Monkey.h"
#include "eng/Director.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "platform/HostBridge.h"
#include "state/GameManager.h"

namespace {

const float kScreenWidth = 640.0f;
const float kScreenHeight = 1136.0f;
const float kFrontZ = 200.0f;          // the icon bar, the HUD, windows and pop-ups draw from here up
const int64_t kClockMin = 978307200;   // 2001-01-01: the clock stays within these years
const int64_t kClockMax = 4102444800;  // 2100-01-01, past 2038-01-19 03:14:07
const int kDay = 86400;

enum EventKind {
    EVENT_TAP_TARGET,
    EVENT_TAP_ANYWHERE,
    EVENT_DRAG,
    EVENT_FLICK,
    EVENT_ODD_TOUCH,
    EVENT_WAIT,
    EVENT_BACK,
    EVENT_AWAY,
    EVENT_CLOCK,
    EVENT_HOST,
    EVENT_QUIT,
    EVENT_STRETCH
};
// Event weights, out of their sum: for play, and for saving heavily (a trip
// to the background is a full save and a checkpoint).
// clang-format off
const int kWeights[][EVENT_STRETCH + 1] = {
    // tap  anywhere  drag  flick  odd  wait  back  away  clock  host  quit  stretch
    {  520,       60,   80,    60,  20,  108,   30,   40,    40,   40,    2,       1},
    {  300,       20,   40,    20,  10,   20,   20,  500,    40,   20,   10,       1},
};
// clang-format on

bool IsDrawn(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return node->getOpacity() > 0 && node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

// The node's drawn box on the screen, clipped to it.
eng::Rect ScreenBox(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    const eng::Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float x0 = kScreenWidth, y0 = kScreenHeight, x1 = 0.0f, y1 = 0.0f;
    for (const eng::Vec2& c : corners) {
        eng::Vec2 p = node->convertToWorldSpace(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, kScreenWidth), y1 = std::min(y1, kScreenHeight);
    return eng::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool IsVisitor(const eng::Node* node) {
    GameManager* gm = GameManager::GetInstance();
    for (int i = 0; i < GameManager::kStreetSlots; ++i) {
        for (bool upper : {true, false}) {
            const CCustomer* c = gm->GetCustomerPtr(upper, i);
            if (c && c->GetSprite() == node)
                return true;
        }
    }
    return false;
}

void CollectNodes(const eng::Node* node, std::vector<const eng::Node*>& out) {
    if (!node->isVisible())
        return;
    out.push_back(node);
    for (const eng::Node* child : node->getChildren()) CollectNodes(child, out);
}

}  // namespace

int Monkey::Roll(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

std::vector<Monkey::Target> Monkey::Targets() const {
    std::vector<const eng::Node*> nodes;
    if (const eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        CollectNodes(scene, nodes);
    std::vector<Target> targets;
    for (const eng::Node* node : nodes) {
        if (!IsDrawn(node))
            continue;
        eng::Rect box = ScreenBox(node);
        if (box.size.width < 1.0f || box.size.height < 1.0f)
            continue;
        int weight = node->getGlobalZOrder() >= kFrontZ || IsVisitor(node) ? 4 : 1;
        targets.push_back({box, weight});
    }
    return targets;
}

// A point inside a drawn node, its edges kept off by a tenth.
eng::Vec2 Monkey::PickPoint() {
    std::vector<Target> targets = Targets();
    int total = 0;
    for (const Target& t : targets) total += t.weight;
    if (total == 0)
        return eng::Vec2(static_cast<float>(Roll(0, 640)), static_cast<float>(Roll(0, 1136)));
    int pick = Roll(1, total);
    const Target* chosen = &targets.back();
    for (const Target& t : targets) {
        if ((pick -= t.weight) <= 0) {
            chosen = &t;
            break;
        }
    }
    std::uniform_real_distribution<float> f(0.1f, 0.9f);
    const eng::Rect& r = chosen->rect;
    return eng::Vec2(r.origin.x + r.size.width * f(random), r.origin.y + r.size.height * f(random));
}

// A run opens with a calm stretch, so that even a short one reaches the
// reward prompt.
void Monkey::Plan() {
    if (videoPending)
        return PlanVideo();
    if (event == 1)
        return BeginStretch();
    if (stretch.on && PlanStretch())
        return;
    const int* weights = kWeights[options.saving ? 1 : 0];
    int total = 0;
    for (int kind = 0; kind <= EVENT_STRETCH; ++kind) total += weights[kind];
    int pick = Roll(1, total), kind = 0;
    while ((pick -= weights[kind]) > 0) ++kind;
    switch (kind) {
    case EVENT_TAP_TARGET:
    case EVENT_TAP_ANYWHERE: PlanTouch(kind); break;
    case EVENT_DRAG: PlanDrag(false); break;
    case EVENT_FLICK: PlanDrag(true); break;
    case EVENT_ODD_TOUCH: PlanOddTouch(); break;
    case EVENT_WAIT: queue.push_back({WAIT, {}, Roll(1, 100) <= 97 ? Roll(1, 4) : Roll(30, 300)}); break;
    case EVENT_BACK: PlanHostQuit(); break;
    case EVENT_AWAY: PlanBackground(); break;
    case EVENT_CLOCK: {
        std::vector<Action> jump;
        PlanClockJump(jump, 2 * kDay);
        queue.insert(queue.end(), jump.begin(), jump.end());
        break;
    }
    case EVENT_HOST:
        queue.push_back({HOST, {}, Roll(0, 2) ? HOST_REWARD_WATCHED : HOST_REWARD_DECLINED});
        break;
    case EVENT_QUIT: queue.push_back({QUIT, {}, 0}); break;
    default: BeginStretch(); break;
    }
}

void Monkey::PlanTouch(int kind) {
    PlanTap(kind == EVENT_TAP_TARGET
                ? PickPoint()
                : eng::Vec2(static_cast<float>(Roll(0, 640)), static_cast<float>(Roll(0, 1136))));
}

void Monkey::PlanTap(const eng::Vec2& p) {
    queue.push_back({DOWN, p, 0});
    queue.push_back({UP, p, 0});
}

// A drag wanders from a drawn node in a few steps; a flick crosses the
// screen sideways in two.
void Monkey::PlanDrag(bool flick) {
    eng::Vec2 from = PickPoint();
    eng::Vec2 to =
        flick ? eng::Vec2(from.x + static_cast<float>(Roll(0, 1) ? 300 : -300), from.y + Roll(-40, 40))
              : eng::Vec2(static_cast<float>(Roll(0, 640)), static_cast<float>(Roll(0, 1136)));
    const int steps = flick ? 2 : Roll(2, 10);
    queue.push_back({DOWN, from, 0});
    for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(steps);
        eng::Vec2 p(from.x + (to.x - from.x) * t + Roll(-8, 8), from.y + (to.y - from.y) * t + Roll(-8, 8));
        queue.push_back({MOVE, p, 0});
    }
    queue.push_back({UP, to, 0});
}

// Touches out of order: an end or a move with nothing begun, a cancel, a
// second begin on top of the first.
void Monkey::PlanOddTouch() {
    eng::Vec2 p = PickPoint();
    switch (Roll(0, 3)) {
    case 0: queue.push_back({UP, p, 0}); break;
    case 1: queue.push_back({MOVE, p, 0}); break;
    case 2:
        queue.push_back({DOWN, p, 0});
        queue.push_back({CANCEL, p, 0});
        break;
    default:
        queue.push_back({DOWN, p, 0});
        queue.push_back({DOWN, PickPoint(), 0});
        queue.push_back({UP, p, 0});
        break;
    }
}

// Back asks the host for its quit dialog; now and then the player confirms,
// and the next touch that ends quits the game.
void Monkey::PlanHostQuit() {
    queue.push_back({BACK, {}, 0});
    if (Roll(1, 20) == 1)
        queue.push_back({HOST, {}, HOST_REWARD_QUIT});
}

// Away for a few frames; sometimes much longer by the clock.
void Monkey::PlanBackground() {
    queue.push_back({BACKGROUND, {}, 0});
    queue.push_back({WAIT, {}, Roll(1, 6)});
    std::vector<Action> jump;
    if (Roll(1, 10) <= 4)
        PlanClockJump(jump, 3 * kDay);
    queue.insert(queue.end(), jump.begin(), jump.end());
    queue.push_back({FOREGROUND, {}, 0});
}

// Seconds to days, evenly spread over their logarithm; forwards twice as
// often as back, and never out of the years the clock keeps to.
void Monkey::PlanClockJump(std::vector<Action>& into, int maxSeconds) {
    double span = std::exp(std::uniform_real_distribution<double>(0.0, std::log(maxSeconds))(random));
    int seconds = std::max(1, static_cast<int>(span));
    bool back = Roll(0, 2) == 0;
    const int64_t now = GameManager::GetRealTime();
    if (back ? now - seconds < kClockMin : now + seconds > kClockMax)
        back = !back;
    into.push_back({CLOCK, {}, back ? -seconds : seconds});
}
