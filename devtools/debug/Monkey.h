// The monkey: seeded random play through the real main loop, with the
// game's invariants checked after every event and every frame. Its events
// are taps, drags and flicks (mostly on what is on the screen: icons,
// buttons, visitors), odd touches, Back, trips to the background, clock
// jumps either way, the host's answers, and quits with a restart on the same
// data folder; now and then a calm stretch, in which an attraction runs long
// enough for the fever character, its prompt, the video and the fever. It
// stops at the first broken invariant.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "eng/Types.h"

class JsonValue;
class MonkeyChecks;

struct MonkeyOptions {
    uint32_t seed = 0;
    long events = 10000;
    int64_t startTime = 1720000000;  // the clock at the first frame
    bool saving = false;             // saves heavily: mostly trips to the background
    bool headless = true;            // a restart makes its view as the runner did
    std::string title = "yomise";
};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // The game's clock from now on: the start time, a second every 60 frames
    // and the jumps. It stands still while a restart loads.
    void InstallClock();
    // Before each frame: checks what the last frame did, then plays the next
    // step of the current event. False once every event is played or at
    // the first fault.
    bool Step();
    // From the game state's save listener.
    void OnSave();

    int GetExitCode() const { return fault.empty() ? 0 : 1; }
    // "monkey: events E, hours H, restarts R, windows W (...), pop-ups P
    // (...), fever characters C, fevers F, prompt answers A (...), videos V
    // (...), calm stretches S, ..., faults F" and, after a fault, the event
    // and the rule.
    std::string Summary() const;

private:
    enum Kind { DOWN, MOVE, UP, CANCEL, BACK, BACKGROUND, FOREGROUND, CLOCK, HOST, VIDEO, QUIT, WAIT };
    struct Action {
        Kind kind;
        eng::Vec2 point;
        int value;  // frames, seconds or the host's answer
    };
    struct Target {
        eng::Rect rect;
        int weight;
    };
    // A calm stretch: an attraction bought through its window, then 20 to
    // 40 s with no clock jump, trip away or restart (and on while the fever
    // character hops, its prompt shows or a fever runs), so that the
    // character comes, its prompt is answered, the video ends and the fever
    // runs its 15 s.
    struct Stretch {
        bool on = false;
        bool bought = false;
        int64_t tapClock = 0;  // the clock when an option was tapped; 0 before
        long calmUntil = 0;    // the frame from which it may end, set at the purchase
        long endBy = 0;        // the frame at which it ends, whatever runs
    };
    struct FeverRoad {
        long accepted = 0, declined = 0;  // the prompt's answers
        long watched = 0, unwatched = 0;  // the videos' ends, as the host reports them
        long stretches = 0;
    };

    // MonkeyEvents.cpp: the events and where they touch.
    void Plan();
    void PlanTouch(int choice);
    void PlanDrag(bool flick);
    void PlanOddTouch();
    void PlanBackground();
    void PlanClockJump(std::vector<Action>& into, int maxSeconds);
    void PlanHostQuit();
    eng::Vec2 PickPoint();
    std::vector<Target> Targets() const;
    int Roll(int lo, int hi);
    void PlanTap(const eng::Vec2& p);

    // MonkeyStretch.cpp: the calm stretch and the prompt's road.
    void BeginStretch();
    bool PlanStretch();
    bool PlanPurchase(const JsonValue& dump);
    bool PlanFeverChara(const JsonValue& dump);
    void PlanAnswer(const JsonValue& dump);
    void PlanVideo();
    void PlanCalm();
    void NoteAnswer(bool onDecline);
    std::string FeverRoadSummary() const;

    void FirstStep();
    bool PlayNextAction();
    void Perform(const Action& action);
    void PerformLifecycle(Kind kind);
    void JumpClock(int seconds);
    void Restart();
    void Boot(const std::string& storePath);
    bool Fail(const std::string& what);

    MonkeyOptions options;
    std::mt19937 random;
    std::deque<Action> queue;
    std::unique_ptr<MonkeyChecks> checks;
    long event = 0;                       // events begun
    long frames = 0;                      // frames the clock has counted
    long long forward = 0, backward = 0;  // seconds the clock has jumped
    long restarts = 0;
    int waitFrames = 0;
    bool stepped = false;    // a frame has run since the first step
    bool clockHeld = false;  // a restart is loading
    bool inBackground = false;
    bool videoPending = false;  // the prompt was accepted: the host owes the video's end
    Stretch stretch;
    FeverRoad road;
    std::string fault;
};
