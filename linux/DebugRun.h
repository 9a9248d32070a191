// The debugging seams a run's options ask for: the monkey, which plays the
// run as the runner's frame hook with a clock of its own, and the save
// ledger. Both listen to the game state's full saves; a ledger line that
// cannot be written ends the run.
#pragma once
#include <memory>

#include "GameOptions.h"
#include "eng/Runner.h"

class Monkey;
class SaveLedger;

class DebugRun {
public:
    DebugRun();
    ~DebugRun();
    DebugRun(const DebugRun&) = delete;
    DebugRun& operator=(const DebugRun&) = delete;

    // After the options are read and the frame clock installed; false (with
    // a message) when a seam cannot start.
    bool Install(eng::Runner& runner, const GameOptions& game);
    // After the last save: closes the ledger and gives the run's exit code
    // given the runner's: a monkey's fault makes it 1, a ledger that could
    // not be written 2.
    int Finish(int runnerCode);

private:
    void Record();

    std::unique_ptr<Monkey> monkey;
    std::unique_ptr<SaveLedger> ledger;
};
