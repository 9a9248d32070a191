// CCustomer: where a customer starts, its per-type start values, the
// waypoint graph of both streets and the limits of the streets.
#include <algorithm>

#include "actors/CCustomer.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

// clang-format off
const eng::Vec2 downPoint[11] = {
    { 73, 253}, {198, 253}, {378, 253}, {541, 253}, {258, 382}, {336, 514},
    {435, 649}, { 93, 703}, {253, 713}, {375, 723}, {550, 723},
};
// Points reachable from each point, ended by -1.
const int downRoute[11][7] = {
    {1, 2, 3, 4,  5, -1, -1},
    {0, 2, 3, 4,  5,  6, -1},
    {0, 1, 3, -1, -1, -1, -1},
    {0, 1, 2, -1, -1, -1, -1},
    {0, 1, 5, 6, -1, -1, -1},
    {1, 4, 6, 10, -1, -1, -1},
    {1, 4, 5, 9, 10, -1, -1},
    {8, 9, 10, -1, -1, -1, -1},
    {7, 9, 10, -1, -1, -1, -1},
    {6, 7, 8, 10, -1, -1, -1},
    {6, 7, 8, 9, -1, -1, -1},
};
// Upper-street points already include the street shift.
const eng::Vec2 upPoint[7] = {
    { 99, 1571}, {208, 1523}, {360, 1504}, {295, 1526}, {295, 1526}, {559, 1478}, {613, 1351},
};
// Rows here have six columns against seven in downRoute, and SetNextGoalPoint repeats both widths
// as plain numbers, so widening either table means changing that method too.
const int upRoute[7][6] = {
    {1, 2, 5, -1, -1, -1},
    {0, 2, 5, -1, -1, -1},
    {0, 1, 3, 4,  5, -1},
    {2, 4, -1, -1, -1, -1},
    {2, 4, -1, -1, -1, -1},
    {0, 1, 2, 6, -1, -1},
    {5, -1, -1, -1, -1, -1},
};

// Where a waypoint customer enters the lower street: position and point.
struct Entry {
    // The position lies beyond the left or right side, and the point is the waypoint next to it,
    // so the first walk leads inwards: from (-10, 255) to point 0 at (73, 253).
    eng::Vec2 position;
    int point;
};
const Entry downEntries[4] = {{{-10, 255}, 0}, {{650, 255}, 3}, {{-10, 740}, 7}, {{650, 740}, 10}};
const Entry upEntries[2] = {{{-10, 1581}, 0}, {{650, 1346}, 6}};
const Entry upLeftOnly = {{-10, 1556}, 0};

// The kind picks the GetRandom overload in DrawValue. NONE draws nothing and yields the lower
// bound, which is how type 21 gets its fixed speed of 50.
enum Draw { NONE, INT, REAL };
enum Facing { FACE_NONE, FACE_GOAL, FACE_FLAG_A, FACE_FLAG_C };
struct Setup {
    Draw hop;
    float hopX0, hopX1, hopY0, hopY1;  // velocity = (hopX0..hopX1, hopY0..hopY1)
    Facing facing;
    Draw speedDraw;
    float speed0, speed1;
    bool keepHop;                      // the hop is remembered in jumpVelocity
};
// SetupType indexes this table directly with customerType and checks no range, so the order of the
// rows is the type number and a new type needs its row at the matching place.
const Setup setups[CCustomer::kWalkingTypes] = {
    {INT,  200, 220, 330, 360, FACE_GOAL,   REAL, 220, 300, true },  //  0
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL, 250, 300, false},  //  1
    {REAL,  80, 100, 200, 230, FACE_GOAL,   REAL,  30,  50, false},  //  2
    {NONE,   0,   0,   0,   0, FACE_GOAL,   REAL,  50,  80, false},  //  3
    {REAL,  80, 100, 200, 230, FACE_FLAG_A, REAL, 220, 300, false},  //  4
    {INT,  200, 220, 330, 360, FACE_FLAG_A, REAL,  50,  80, true },  //  5
    {INT,   80, 100, 130, 150, FACE_GOAL,   REAL,  50,  80, true },  //  6
    {INT,   80, 100, 130, 150, FACE_GOAL,   REAL,  50,  80, true },  //  7
    {REAL,  80, 100, 400, 430, FACE_FLAG_C, REAL,  30,  50, false},  //  8
    {NONE,   0,   0,   0,   0, FACE_GOAL,   REAL,  50,  80, false},  //  9
    {INT,  100, 120, 330, 360, FACE_GOAL,   REAL,  50,  80, true },  // 10
    {NONE,   0,   0,   0,   0, FACE_NONE,   INT,   30,  50, false},  // 11
    {NONE,   0,   0,   0,   0, FACE_NONE,   INT,   15,  30, false},  // 12
    {INT,   80, 100, 280, 300, FACE_GOAL,   REAL,  50,  80, false},  // 13
    {NONE,   0,   0,   0,   0, FACE_GOAL,   REAL,  50, 300, false},  // 14
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL,  10,  30, false},  // 15
    {INT,  200, 220, 330, 360, FACE_GOAL,   REAL, 220, 300, true },  // 16
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL, 250, 300, false},  // 17
    {INT,   80, 100,  50,  80, FACE_GOAL,   REAL,  50,  80, true },  // 18
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL,  10,  30, false},  // 19
    {NONE,   0,   0,   0,   0, FACE_NONE,   INT,  100, 150, false},  // 20
    {NONE,   0,   0,   0,   0, FACE_NONE,   NONE,  50,  50, false},  // 21
    {NONE,   0,   0,   0,   0, FACE_GOAL,   REAL,  10,  30, false},  // 22
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL,  10,  30, false},  // 23
    {NONE,   0,   0,   0,   0, FACE_GOAL,   REAL,  50,  80, false},  // 24
    {INT,  200, 220, 330, 360, FACE_FLAG_A, REAL,  50,  80, true },  // 25
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL, 250, 300, false},  // 26
    {NONE,   0,   0,   0,   0, FACE_NONE,   REAL, 250, 300, false},  // 27
    {NONE,   0,   0,   0,   0, FACE_NONE,   INT,   50,  80, false},  // 28
};
// clang-format on

// Types that always enter the upper street from the left.
bool EntersUpperFromLeft(int type) {
    switch (type) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 8:
    case 10:
    case 13:
    case 25: return true;
    default: return false;
    }
}

// INT bounds are cut to int before the draw, so such a range must have whole-number ends; it then
// gives whole values such as 207, where REAL can give fractions.
float DrawValue(Draw kind, float lo, float hi) {
    GameManager* g = GameManager::GetInstance();
    if (kind == INT)
        return static_cast<float>(g->GetRandom(static_cast<int>(lo), static_cast<int>(hi)));
    if (kind == REAL)
        return g->GetRandom(lo, hi);
    return lo;
}

const float kJitter = 10.0f;        // waypoint goals are spread by up to this much
const float kLeaveMargin = 200.0f;  // beyond the area's sides a leaving customer is gone
const float kLeaveBelow = 300.0f;   // and this far below its bottom

}  // namespace

// A draw of 50 or more gives true, 49 or less gives false.
bool CCustomer::DrawFlag() {
    return !(GameManager::GetInstance()->GetRandom(0, 100) < 50);
}

// Needs isUp and customerType set beforehand. It leaves the start position exact and spreads only
// the goal, and pointIndex already names the point being walked to.
void CCustomer::PointMoveInitPosition() {
    GameManager* g = GameManager::GetInstance();
    Entry entry;
    if (isUp) {
        entry = upEntries[g->GetRandom(0, 1)];
        // Only a draw of the right-hand entry is replaced. A type 0 customer that draws entry 1
        // starts at (-10, 1556) instead of (650, 1346), while one that draws entry 0 keeps its
        // start at y 1581.
        if (entry.point == 6 && EntersUpperFromLeft(customerType))
            entry = upLeftOnly;
    } else {
        entry = downEntries[g->GetRandom(0, 3)];
    }
    position = entry.position;
    pointIndex = entry.point;
    // Two separate statements fix the order of the draws, x before y; as arguments of one call
    // their order of evaluation would be unspecified.
    float jx = g->GetRandom(-kJitter, kJitter);
    float jy = g->GetRandom(-kJitter, kJitter);
    goalPosition = (isUp ? upPoint : downPoint)[pointIndex] + eng::Vec2(jx, jy);
}

// The free-move box is given for the lower street, so the upper street's shift is added to y after
// the draw.
eng::Vec2 CCustomer::RandomFreePoint() {
    GameManager* g = GameManager::GetInstance();
    float x = g->GetRandom(freeMoveMin.x, freeMoveMax.x);
    float y = g->GetRandom(freeMoveMin.y, freeMoveMax.y);
    return eng::Vec2(x, y + (isUp ? kUpperShift : 0.0f));
}

// Start and target are independent draws from the same box, so the two can lie close together.
void CCustomer::FreeMoveInitPosition() {
    position = RandomFreePoint();
    freeTarget = RandomFreePoint();
}

// Run this after the position and goal are set and the sprite exists, because facing is worked out
// from them. For type 0 with its goal to the left, a drawn hop of (210, 345) becomes (-210, 345),
// the picture is unflipped, and jumpVelocity keeps the mirrored value.
void CCustomer::SetupType() {
    const Setup& s = setups[customerType];
    // Without a hop the velocity keeps whatever it held before.
    if (s.hop != NONE) {
        float vx = DrawValue(s.hop, s.hopX0, s.hopX1);
        float vy = DrawValue(s.hop, s.hopY0, s.hopY1);
        velocity = eng::Vec2(vx, vy);
    }
    if (customerType == 5 || customerType == 25)
        flagC = false;
    // This has to follow the hop draw, since SetupFaceGoal mirrors velocity.x. FACE_FLAG_C passes
    // false here and so leaves flagA alone.
    if (s.facing != FACE_NONE)
        SetupFaceGoal(s.facing == FACE_FLAG_A);
    // Reads the flip that SetupFaceGoal has just set, so it cannot move above that call.
    if (s.facing == FACE_FLAG_C)
        flagC = sprite->isFlippedX();
    speed = DrawValue(s.speedDraw, s.speed0, s.speed1);
    // Copied only after facing, so the remembered hop already points towards the goal.
    if (s.keepHop)
        jumpVelocity = velocity;
    if (customerType == 13)
        jumpVelocity.y = 2000.0f;  // the start of the rolling spin
    if (customerType == 8 || customerType == 13)
        freeTarget.y = position.y;  // the resting height
    if (IsFreeType())
        sprite->setOpacity(0);
}

// A flipped picture faces right. A goal at the same x counts as right, so the velocity is negated
// only for a goal strictly to the left.
void CCustomer::SetupFaceGoal(bool withFlagA) {
    sprite->setFlippedX(true);
    if (goalPosition.x - position.x < 0.0f) {
        velocity.x = -velocity.x;
        sprite->setFlippedX(false);
    }
    if (withFlagA)
        flagA = sprite->isFlippedX();
}

// Meant for a customer that has reached its goal: the next point is chosen from the neighbours of
// pointIndex, so an earlier call would let it cut across where the table has no route.
void CCustomer::SetNextGoalPoint() {
    GameManager* g = GameManager::GetInstance();
    const int columns = isUp ? 6 : 7;
    const int* row = isUp ? upRoute[pointIndex] : downRoute[pointIndex];
    int last = 0;
    // Finds the index of the last real entry. Row 1 of upRoute, {0, 2, 5, -1, ...}, gives 2, so
    // the draw picks among points 0, 2 and 5. A row must hold at least one point, because last
    // stays 0 even if the first entry is -1.
    for (int k = 0; k < columns && row[k] != -1; ++k) last = k;
    float jx = g->GetRandom(-kJitter, kJitter);
    float jy = g->GetRandom(-kJitter, kJitter);
    int next = row[g->GetRandom(0, last)];
    goalPosition = (isUp ? upPoint : downPoint)[next] + eng::Vec2(jx, jy);
    pointIndex = next;
}

// Only the position is clamped; velocity and target stay as they are.
void CCustomer::SetLimitPosition() {
    // The left limit is 0, not the area's 25: free movers may touch the edge.
    float shift = isUp ? kUpperShift : 0.0f;
    position.x = std::min(std::max(position.x, 0.0f), freeMoveMax.x);
    position.y = std::min(std::max(position.y, freeMoveMin.y + shift), freeMoveMax.y + shift);
}

// A position exactly on a limit counts as inside. On the left this is stricter than
// SetLimitPosition, so a customer clamped to x 0 still tests as outside.
bool CCustomer::IsOutsideFreeArea() const {
    float shift = isUp ? kUpperShift : 0.0f;
    return position.x < freeMoveMin.x || position.x > freeMoveMax.x || position.y < freeMoveMin.y + shift ||
           position.y > freeMoveMax.y + shift;
}

// Only raises the flag and never clears it. The margin keeps a customer entering at x -10 from
// being dropped at once: with the area's left side at 25, the limit is -175.
void CCustomer::OutScreenDerete() {
    // No upper bound: upper-street customers leave through the sides.
    if (position.x < freeMoveMin.x - kLeaveMargin || position.x > freeMoveMax.x + kLeaveMargin ||
        position.y < freeMoveMin.y - kLeaveBelow)
        isCanDelete = true;
}
