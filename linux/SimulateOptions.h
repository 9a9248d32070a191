// The economy simulator's options: --simulate STYLE --days N --report DIR.
// A simulation is a headless fixed-step run without the Java host on a new
// game that it keeps in DIR/save; the seed and the start of the clock have
// fixed defaults, so the same command gives the same report.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "eng/Runner.h"

struct SimStyle;
class Simulator;

struct SimulateOptions {
    bool enabled = false;
    const SimStyle* style = nullptr;
    int days = 0;
    std::string reportDir;
};

// Declares the options to the runner before it parses.
void AddSimulateOptions(eng::Runner& runner);
// Checks them and, for a simulation, sets the run up for it; false with a
// message on stderr. Runs before the game's own options are read.
bool ApplySimulateOptions(eng::RunnerOptions& options, SimulateOptions& out);
// The simulator as the runner's frame driver; null without --simulate.
std::unique_ptr<Simulator> StartSimulator(eng::Runner& runner, const SimulateOptions& options, uint32_t seed);
