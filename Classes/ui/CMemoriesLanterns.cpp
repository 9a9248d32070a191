// CMemoriesLanterns: placement and swing of the book's lanterns.
#include "ui/CMemoriesLanterns.h"

#include <cmath>

#include "eng/Sprite.h"
#include "ui/CMemoriesPages.h"
#include "ui/WindowNodes.h"

namespace {

// The header writes its array size as 11 pages. This stops the build when the number of pages
// changes, before the loops below run past the array.
static_assert(CMemoriesPages::kPages * CMemoriesLanterns::kPerPage == 44, "four lanterns a page");

struct LanternRow {
    float x, y;
};
// clang-format off
const LanternRow kLanterns[CMemoriesLanterns::kPerPage] = {
    {101.5f, 1090.0f},
    {535.5f, 1087.0f},
    {388.5f, 1107.0f},
    {221.5f, 1136.0f},
};
// clang-format on
const float kCentreX = 320.0f;
const float kSwing = 50.0f;
const float kDampingPerPage = 0.9997f;  // once for every page, eleven times a frame
const float kPhasePerSecond = 11.0f;

// Each lantern of a page swings at a slightly slower rate than the one before.
float Rate(int m) {
    // Gives 0.2, 0.18, 0.16 and 0.14. With the phase growing by 11 a second, the first lantern
    // needs about 2.9 seconds for a full swing and the last about 4.1, so they drift apart.
    return 0.2f - 0.02f * static_cast<float>(m);
}

}  // namespace

void CMemoriesLanterns::Create(int page) {
    for (int i = 0; i < CMemoriesPages::kPages; ++i) {
        const float x = CMemoriesPages::PageX(i, page) - kCentreX;
        for (int m = 0; m < kPerPage; ++m) {
            lanterns[i * kPerPage + m] = window::AddSprite("UI_cmn_light01.png", x + kLanterns[m].x,
                                                           kLanterns[m].y, 243.0f + m, window::kMiddleTop);
        }
    }
}

// With the phase at zero the sine is zero too, so the lanterns start from hanging straight; the
// sign of the amplitude decides which way they go first.
void CMemoriesLanterns::InitLight(bool right) {
    phase = 0.0f;
    amplitude = right ? kSwing : -kSwing;
}

// Reads where the pages are now, so it belongs after CMemoriesPages::Update; before it, the
// lanterns would trail their pages by a frame.
void CMemoriesLanterns::Update(const CMemoriesPages& pages, float dt) {
    for (int i = 0; i < CMemoriesPages::kPages; ++i) {
        const float x = pages.GetPageX(i) - kCentreX;
        for (int m = 0; m < kPerPage; ++m) {
            eng::Sprite* lantern = lanterns[i * kPerPage + m];
            lantern->setPosition(x + kLanterns[m].x, kLanterns[m].y);
            lantern->setRotation(std::sin(phase * Rate(m)) * amplitude);
        }
        // Eleven times a frame makes about 0.9967, whatever dt is. At 60 frames a second 50
        // degrees fall to about 41 in one second.
        amplitude *= kDampingPerPage;
    }
    phase += kPhasePerSecond * dt;
}

void CMemoriesLanterns::RemoveSprite() {
    for (eng::Sprite*& lantern : lanterns) window::Remove(lantern);
}
