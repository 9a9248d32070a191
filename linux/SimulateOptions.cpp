// Checking the simulator's options and preparing its run.
#include "SimulateOptions.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "eng/Log.h"
#include "sim/SimStyle.h"
#include "sim/Simulator.h"

namespace {

// Turns a --simulate command into ordinary run options plus a frame driver. ApplySimulateOptions
// checks the style and days, then the conflicts, then the folders, and only then rewrites the
// runner's options; the first refusal prints a message and ends the chain. It has to run before
// ReadGameOptions, which picks up the seed and start time placed in the option map here.
// StartSimulator follows that reading, because it takes the seed that came out of it.
const int kMaxDays = 1000;
const char* const kDefaultSeed = "1";
const char* const kDefaultStartTime = "1720000000";
// What a simulation does itself, or must not do to a player's own game.
const char* const kRefused[] = {"--script", "--frames", "--data-dir"};

std::string Extra(const eng::RunnerOptions& o, const char* name) {
    auto it = o.extra.find(name);
    return it == o.extra.end() ? std::string() : it->second;
}

bool Fail(const std::string& message) {
    std::fprintf(stderr, "yomise: %s\n", message.c_str());
    return false;
}

// The limit of four characters keeps std::stoi from overflowing: "9999" converts and then fails
// the range, "0007" gives 7, "00007" is refused. An absent --days arrives as empty text and is
// refused too.
bool ReadDays(const std::string& text, int& days) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    days = std::stoi(text);
    return days >= 1 && days <= kMaxDays;
}

bool ReadStyleAndDays(const eng::RunnerOptions& o, SimulateOptions& out) {
    const std::string style = Extra(o, "simulate"), days = Extra(o, "days");
    out.style = SimStyle::Find(style);
    if (!out.style)
        return Fail("unknown play style '" + eng::clipForMessage(style) + "' (" + SimStyle::Names() + ")");
    if (!ReadDays(days, out.days))
        return Fail("--days wants a whole number from 1 to " + std::to_string(kMaxDays) + ", not '" +
                    eng::clipForMessage(days) + "'");
    return true;
}

bool CheckConflicts(const eng::RunnerOptions& o) {
    // Same order as kRefused, since one index serves both arrays. A frame count of 0 counts as
    // given; only a negative one means the option is absent.
    const bool given[] = {!o.scriptPath.empty(), o.frames >= 0, !o.dataDir.empty()};
    for (size_t i = 0; i < sizeof given / sizeof given[0]; ++i) {
        if (given[i])
            return Fail(std::string("--simulate plays by itself and keeps its own save: it takes no ") +
                        kRefused[i]);
    }
    const std::string host = Extra(o, "host");
    if (!host.empty() && host != "none")
        return Fail("--simulate runs without the Java host: --host " + eng::clipForMessage(host) +
                    " is refused");
    return true;
}

// The report folder, and in it a save folder without an earlier game: a
// simulation always starts a new one.
bool PrepareFolders(const std::string& report) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The result is ignored because it is also false when the folder already exists; the directory
    // check below decides.
    fs::create_directories(report + "/save", ec);
    if (!fs::is_directory(report + "/save", ec))
        return Fail("cannot make the report folder " + eng::clipForMessage(report));
    // SQLite's journal files go with the database, or an old journal could be applied to the new
    // store.
    for (const char* file : {"store.db", "store.db-wal", "store.db-shm"}) {
        const fs::path path = fs::path(report) / "save" / file;
        if (fs::is_regular_file(path, ec) && !fs::remove(path, ec))
            return Fail("cannot remove the earlier simulation's " + eng::clipForMessage(path.string()));
    }
    return true;
}

void SetUpRun(eng::RunnerOptions& o, const std::string& report) {
    o.headless = true;
    o.driven = true;
    o.dataDir = report + "/save";
    o.extra["host"] = "none";
    // emplace keeps a value given on the command line, so --seed 7 stays 7, while the host above
    // is overwritten.
    o.extra.emplace("seed", kDefaultSeed);
    o.extra.emplace("start-time", kDefaultStartTime);
    if (o.logFile.empty())
        o.logFile = report + "/simulation.log";
}

}  // namespace

void AddSimulateOptions(eng::Runner& runner) {
    runner.addOption("simulate");
    runner.addOption("days");
    runner.addOption("report");
}

bool ApplySimulateOptions(eng::RunnerOptions& o, SimulateOptions& out) {
    out.enabled = o.extra.count("simulate") != 0;
    if (!out.enabled) {
        const bool stray = o.extra.count("days") != 0 || o.extra.count("report") != 0;
        return !stray || Fail("--days and --report need --simulate");
    }
    const std::string report = Extra(o, "report");
    if (!ReadStyleAndDays(o, out))
        return false;
    if (report.empty())
        return Fail("--simulate needs --report DIR");
    // The conflicts come first so that a refused combination deletes no earlier save. They must
    // also precede SetUpRun, which fills the dataDir they refuse.
    if (!CheckConflicts(o) || !PrepareFolders(report))
        return false;
    out.reportDir = report;
    SetUpRun(o, report);
    return true;
}

std::unique_ptr<Simulator> StartSimulator(eng::Runner& runner, const SimulateOptions& options,
                                          uint32_t seed) {
    if (!options.enabled)
        return nullptr;
    Simulator::Config config;
    config.style = options.style;
    config.days = options.days;
    config.seed = seed;
    config.reportDir = options.reportDir;
    config.chartScript = YOMISE_TOOLS "/sim_chart.py";
    // The terminal shows the progress and the report; the game's lines go to the log file.
    eng::setLogQuiet(true);
    auto simulator = std::make_unique<Simulator>(config);
    // The driver holds a bare pointer, so the caller must keep the returned simulator alive while
    // the runner can still call it.
    runner.setFrameDriver([sim = simulator.get()] { return sim->Step(); });
    return simulator;
}
