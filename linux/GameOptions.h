// The desktop game's own run options beside the runner's: the random seed,
// the start of a fixed-step run's clock and the store seed, checked before
// anything starts and applied at the moments the game needs them.
#pragma once
#include <cstdint>
#include <string>

#include "eng/Runner.h"

struct GameOptions {
    bool hasSeed = false;
    uint32_t seed = 0;  // --seed N: the game's random generator
    bool hasStartTime = false;
    int64_t startTime = 0;  // --start-time UNIX: where the frame clock starts
    std::string storeSeedPath;
    bool hasMonkey = false;
    uint32_t monkeySeed = 0;     // --monkey SEED: seeded random play, checked at every frame
    long monkeyEvents = 10000;   // --events N
    bool monkeySaving = false;   // --monkey-mix saving: mostly trips to the background
    std::string saveLedgerPath;  // --save-ledger FILE: a line per full save
};

// Declares the options to the runner before it parses.
void AddGameOptions(eng::Runner& runner);
// Reads them from the parsed options; false with a message on stderr.
bool ReadGameOptions(const eng::RunnerOptions& options, GameOptions& out);
// A fixed-step run (a script or --frames) sees a wall clock that follows its
// frames: the start time plus one second every 60 drawn frames, plus what
// `clock +S` adds. Real-time play keeps the wall clock.
void InstallFrameClock(const eng::RunnerOptions& options, const GameOptions& game);
// The store seed, then the random seed, as the first steps of the launch:
// the store is open then and the game has read and drawn nothing yet.
// storeSeedFailed is set when the store seed refuses the launch.
void InstallLaunchSteps(const GameOptions& game, bool& storeSeedFailed);
