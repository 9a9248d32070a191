// CLevelMarks: the pop-up's level marks and their pulse.
#include "ui/CLevelMarks.h"

#include "state/GameManager.h"
#include "ui/WindowNodes.h"

namespace {

const char* const kFilled = "UI_zukan_info05.png";
const char* const kEmpty = "UI_zukan_info06.png";
const float kMarkY = 422.5f;
const float kMarkStep = 35.0f;
const float kSwellPerStep = 0.01f;   // counter 0..59
const float kShrinkPerStep = 0.02f;  // counter 60..89
const int kSwellEnd = 59, kShrinkEnd = 89, kRest = 90, kCycleEnd = 600;

}  // namespace

// The pointers are simply overwritten, so marks from an earlier Create have to be taken away with
// RemoveSprite first.
void CLevelMarks::Create(float x0, int filled) {
    for (int i = 0; i < kMarkCount; ++i) {
        marks[i] = window::AddSprite(i < filled ? kFilled : kEmpty, x0 + kMarkStep * static_cast<float>(i),
                                     kMarkY, 282.0f);
    }
}

void CLevelMarks::SetFilled(int filled) {
    for (int i = 0; i < kMarkCount; ++i) {
        if (!marks[i])
            continue;
        marks[i]->setTexture(i < filled ? kFilled : kEmpty);
        if (i < filled)
            GameManager::GetInstance()->StarEffectCreate(marks[i]->getPosition());
    }
}

// Each mark meets every fifth counter value. From counter 0, mark 0 sees 0, 5 to 55 and grows in
// 12 steps to 1.12, then sees 60 to 85 and loses 6 times 0.02, back to 1.0. The two step sizes and
// ranges must stay balanced like this, because only the mark whose turn meets exactly 90 is set to
// 1.0.
void CLevelMarks::PulseRow(eng::Sprite* const* row, int filled, int& counter) {
    for (int i = 0; i < kMarkCount; ++i) {
        if (row[i] && i < filled) {
            float s = row[i]->getScale();
            if (counter <= kSwellEnd)
                s += kSwellPerStep;
            else if (counter <= kShrinkEnd)
                s -= kShrinkPerStep;
            else if (counter == kRest)
                s = 1.0f;
            if (counter > kCycleEnd)
                counter = 0;
            row[i]->setScale(s);
        }
        ++counter;
    }
}

// The counter is left alone, so the next row takes up the pulse where this one stopped.
void CLevelMarks::RemoveSprite() {
    for (eng::Sprite*& mark : marks) window::Remove(mark);
}
