// DebugRun: setting up the monkey and the save ledger.
#include "DebugRun.h"

#include <cstdio>

#include "debug/Monkey.h"
#include "debug/SaveLedger.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "state/GameManager.h"

namespace {
const int64_t kMonkeyStartTime = 1720000000;  // a summer night of 2024, so a seed alone repeats a run
}

DebugRun::DebugRun() = default;

DebugRun::~DebugRun() {
    GameManager::SetSaveListener(nullptr);
}

bool DebugRun::Install(eng::Runner& runner, const GameOptions& game) {
    if (!game.saveLedgerPath.empty()) {
        ledger.reset(new SaveLedger(game.saveLedgerPath));
        if (!ledger->IsOpen()) {
            std::fprintf(stderr, "yomise: cannot write the save ledger %s\n",
                         eng::clipForMessage(game.saveLedgerPath).c_str());
            return false;
        }
    }
    if (game.hasMonkey && runner.options().driven) {  // the simulator drives the frames
        std::fprintf(stderr, "yomise: --monkey and --simulate cannot run together\n");
        return false;
    }
    if (game.hasMonkey) {
        MonkeyOptions options;
        options.seed = game.monkeySeed;
        options.events = game.monkeyEvents;
        options.saving = game.monkeySaving;
        options.startTime = game.hasStartTime ? game.startTime : kMonkeyStartTime;
        options.headless = runner.options().headless;
        options.title = runner.options().title;
        monkey.reset(new Monkey(options));
        monkey->InstallClock();
        // Fixed step for as long as the events last; --frames, if given, caps it.
        runner.setFrameDriver([this] { return !(ledger && ledger->HasFailed()) && monkey->Step(); });
    }
    if (!ledger && !monkey)
        return true;
    GameManager::SetSaveListener([this] {
        if (ledger)
            Record();
        if (monkey)
            monkey->OnSave();
    });
    return true;
}

// A monkey's restart makes a new director: its frame driver ends the run instead.
void DebugRun::Record() {
    ledger->Record();
    if (ledger->HasFailed() && !monkey)
        eng::Director::getInstance()->end();
}

int DebugRun::Finish(int runnerCode) {
    if (ledger && !ledger->Close()) {
        eng::log("yomise: the save ledger could not be written: the run ends with exit code 2");
        if (runnerCode == 0)
            return 2;
    }
    if (runnerCode != 0 || !monkey)
        return runnerCode;
    return monkey->GetExitCode();
}
