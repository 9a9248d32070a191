// One purchase made through the windows as a player makes it: the icon that
// opens the window, the entry in it, the buy button, then closing whatever
// was opened. Each call looks at the screen afresh and names the next thing
// to tap, so a window that the game closes by itself, or a purchase that
// has become too dear, is simply taken as it is.
#pragma once
#include <cstdint>

namespace eng {
class Sprite;
}

class SimErrand {
public:
    enum KIND {
        KIND_ATTRACTION,   // index: the option
        KIND_STALL,        // index: the stall to open or raise
        KIND_EVENT_LEVEL,  // index: the event to raise
        KIND_EVENT_START,  // index: the event to start
        KIND_CLOSE         // only close what is open
    };

    SimErrand(KIND kind, int index);
    // The next sprite to tap, or null to let a frame pass.
    eng::Sprite* Next();
    bool IsDone() const { return isDone; }
    KIND GetKind() const { return kind; }
    int GetIndex() const { return index; }

private:
    eng::Sprite* NextAttraction() const;
    eng::Sprite* NextStall() const;
    eng::Sprite* NextEvent() const;
    static eng::Sprite* InList(bool shown, bool selected, eng::Sprite* entry, eng::Sprite* close,
                               eng::Sprite* buy);
    eng::Sprite* Open(int windowKind) const;
    eng::Sprite* Close();
    bool IsBought() const;
    bool CanBuy() const;
    int Price() const;

    KIND kind;
    int index;
    int startLevel;     // the level before the purchase
    int64_t startTime;  // the clock when the errand began
    int frames = 0;     // looks at the screen so far
    bool isGivenUp = false;
    bool isDone = false;
};
