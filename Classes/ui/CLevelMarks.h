// The five level marks of a detail pop-up (stall and event windows): filled
// marks up to the level, star effects when a level is bought, and the
// swell-and-rest pulse of the filled marks.
#pragma once

namespace eng {
class Sprite;
}

class CLevelMarks {
public:
    static constexpr int kMarkCount = 5;

    // The marks in a row from x0, 35 apart, at y 422.5; the first `filled`
    // of them filled.
    void Create(float x0, int filled);
    // Shows the first `filled` marks filled, with a star effect on each.
    void SetFilled(int filled);
    // One frame of the pulse for the first `filled` marks. The counter
    // advances once per mark, so by five a frame, in a cycle of about 120
    // frames: swell, shrink back, rest.
    void Pulse(int filled) { PulseRow(marks, filled, pulseCounter); }
    // The same pulse over any row of five marks with a counter of its own;
    // absent marks only advance the counter.
    static void PulseRow(eng::Sprite* const* row, int filled, int& counter);
    void RemoveSprite();
    bool IsShown() const { return marks[0] != nullptr; }
    eng::Sprite* GetMark(int i) const { return marks[i]; }
    int GetPulseCounter() const { return pulseCounter; }

private:
    eng::Sprite* marks[kMarkCount] = {};  // retained; null while no pop-up shows
    int pulseCounter = 0;                 // drives the pulse
};
