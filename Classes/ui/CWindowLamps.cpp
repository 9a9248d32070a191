// CWindowLamps: placement and swing of the window lanterns.
#include "ui/CWindowLamps.h"

#include <cmath>

#include "eng/Sprite.h"
#include "state/JsonWriter.h"
#include "ui/WindowNodes.h"

namespace {

struct LampRow {
    const char* image;
    float x, y;
    float globalZ;
};
// clang-format off
const LampRow kLamps[CWindowLamps::kLampCount] = {
    {"UI_cmn_light01.png", 367.5f, 1170.0f, 243.0f},
    {"UI_cmn_light02.png", 465.5f, 1088.0f, 244.0f},
    {"UI_cmn_light01.png", 571.5f, 1131.0f, 245.0f},
};
// clang-format on
const float kDampingPerStep = 0.9997f;  // applied eleven times per lamp and frame
const int kDampingSteps = 11;
const float kPhasePerSecond = 11.0f;

}  // namespace

void CWindowLamps::Create() {
    for (int i = 0; i < kLampCount; ++i) {
        const LampRow& row = kLamps[i];
        lamps[i] = window::AddSprite(row.image, row.x, row.y, row.globalZ, window::kMiddleTop);
    }
    InitLight(true);
}

// Phase zero starts each lamp hanging straight, since sin 0 is 0; the amplitude's sign picks the
// side of the first swing.
void CWindowLamps::InitLight(bool right) {
    lampPhase = 0.0f;
    lampAmplitude = right ? 60.0f : -60.0f;
}

// Needs Create first and must not follow RemoveSprite, because the lamp pointers are used
// unchecked.
void CWindowLamps::Update(float rightX, float dt) {
    for (int i = 0; i < kLampCount; ++i) {
        lamps[i]->setPosition(rightX + kLamps[i].x, kLamps[i].y);
        // The factors 0.2, 0.18 and 0.16 make each lamp slower than the one before, so they drift
        // out of step.
        lamps[i]->setRotation(std::sin(lampPhase * (0.2f - 0.02f * static_cast<float>(i))) * lampAmplitude);
        // Damping inside the lamp loop gives 33 factors a frame, about 1% in all: 60 falls to
        // roughly 59.4.
        for (int k = 0; k < kDampingSteps; ++k) lampAmplitude *= kDampingPerStep;
    }
    lampPhase += dt * kPhasePerSecond;
}

void CWindowLamps::RemoveSprite() {
    // Bound by reference so that Remove nulls the array slot itself.
    for (eng::Sprite*& lamp : lamps) window::Remove(lamp);
}

void CWindowLamps::DumpFields(JsonWriter& w) const {
    w.Field("lampPhase", lampPhase).Field("lampAmplitude", lampAmplitude);
}
