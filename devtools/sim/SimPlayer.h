// The simulated player: before every frame of a session it looks at the
// screen and makes at most one touch, at a human pace. It gets through the
// logo, the title and the guide, answers the prompts, calls in visitors,
// buys what its style buys through the windows and taps the visitors it can
// see. Every decision reads the game's public state and prices; every act
// is a touch.
#pragma once
#include <optional>

#include "eng/Types.h"
#include "sim/SimErrand.h"
#include "sim/SimFinger.h"

struct SimStyle;

namespace eng {
class Sprite;
}

class SimPlayer {
public:
    explicit SimPlayer(const SimStyle& style);

    // A new session: the limits of one sitting start again.
    void BeginSession();
    // One look before a frame; secondsLeft is what remains of the session.
    void Act(int secondsLeft);
    // Nothing has been left to do for a while (and no finger is down).
    bool IsDone() const;
    // The finger is off the screen: the session may end now.
    bool CanLeave() const { return !finger.IsDown(); }
    const SimFinger& GetFinger() const { return finger; }

private:
    bool ActOnStartUp();
    bool ActOnPrompt();
    void ActOnErrand();
    bool PlanErrand(int secondsLeft);
    int WantedAttraction(int secondsLeft);
    bool PlanUpgrade();
    bool PlanEvent();
    void ActOnStreet();
    void TapAndWait(const eng::Vec2& p, int frames);
    bool IsSettled(const eng::Sprite* target);

    const SimStyle& style;
    SimFinger finger;
    std::optional<SimErrand> errand;
    int waitFrames = 0;          // frames before the next touch
    int quietFrames = 0;         // looks in a row that found nothing to do
    int upgradesBought = 0;      // in this session
    bool isLeavingDone = false;  // the attraction for the time away is set in this session
    int lastEvent = -1;          // the event started last, for taking them in turn
    const eng::Sprite* lastTarget = nullptr;
    eng::Vec2 lastTargetPosition;
};
