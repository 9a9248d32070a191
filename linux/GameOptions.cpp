// Checking and applying the game's run options.
#include "GameOptions.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "debug/StoreSeed.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "scene/AppDelegate.h"
#include "state/GameManager.h"

namespace {

// The last second of 9999 (UTC): a fixed-step clock may start anywhere up to it.
const unsigned long long kLastStartTime = 253402300799ull;

// Digits only: no sign, no spaces, no hexadecimal, nothing after.
bool ParseWhole(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 && out <= max;
}

// false with a message when the option is there and not a number up to max.

bool ReadWhole(const eng::RunnerOptions& options, const char* name, unsigned long long max, bool& has,
               unsigned long long& out) {
    auto it = options.extra.find(name);
    has = it != options.extra.end();
    if (!has || ParseWhole(it->second, max, out))
        return true;
    std::fprintf(stderr, "yomise: --%s wants a whole number from 0 to %llu, not '%s'\n", name, max,
                 eng::clipForMessage(it->second).c_str());
    return false;
}

void ApplyLaunchSteps(std::vector<std::function<bool()>> steps) {
    if (steps.empty())
        return;
    AppDelegate::SetLaunchHook([steps]() {
        for (const auto& step : steps) {
            if (!step())
                return false;
        }
        return true;
    });
}

}  // namespace

void AddGameOptions(eng::Runner& runner) {
    runner.addOption("store-seed");
    runner.addOption("seed");
    runner.addOption("start-time");
    runner.addOption("monkey");
    runner.addOption("events");
    runner.addOption("monkey-mix");
    runner.addOption("save-ledger");
}

namespace {

// --monkey-mix is play or saving, and only with --monkey, as --events is.
bool ReadMonkeyMix(const eng::RunnerOptions& options, bool hasEvents, GameOptions& out) {
    auto mix = options.extra.find("monkey-mix");
    if ((hasEvents || mix != options.extra.end()) && !out.hasMonkey) {
        std::fprintf(stderr, "yomise: --events and --monkey-mix go with --monkey\n");
        return false;
    }
    if (mix != options.extra.end() && mix->second != "play" && mix->second != "saving") {
        std::fprintf(stderr, "yomise: --monkey-mix is play or saving, not '%s'\n",
                     eng::clipForMessage(mix->second).c_str());
        return false;
    }
    out.monkeySaving = mix != options.extra.end() && mix->second == "saving";
    return true;
}

// The monkey plays in fixed step on its own; its seed also seeds the game
// unless --seed does.
bool ReadMonkeyOptions(const eng::RunnerOptions& options, GameOptions& out) {
    unsigned long long seed = 0, events = 0;
    bool hasEvents = false;
    if (!ReadWhole(options, "monkey", UINT32_MAX, out.hasMonkey, seed) ||
        !ReadWhole(options, "events", 1000000000ull, hasEvents, events) ||
        !ReadMonkeyMix(options, hasEvents, out))
        return false;
    if (out.hasMonkey && !options.scriptPath.empty()) {
        std::fprintf(stderr, "yomise: --monkey plays on its own; it takes no --script\n");
        return false;
    }
    out.monkeySeed = static_cast<uint32_t>(seed);
    if (hasEvents)
        out.monkeyEvents = static_cast<long>(events);
    if (out.hasMonkey && !out.hasSeed) {
        out.hasSeed = true;
        out.seed = out.monkeySeed;
    }
    auto it = options.extra.find("save-ledger");
    out.saveLedgerPath = it == options.extra.end() ? std::string() : it->second;
    return true;
}

}  // namespace

bool ReadGameOptions(const eng::RunnerOptions& options, GameOptions& out) {
    unsigned long long seed = 0, start = 0;
    if (!ReadWhole(options, "seed", UINT32_MAX, out.hasSeed, seed) ||
        !ReadWhole(options, "start-time", kLastStartTime, out.hasStartTime, start))
        return false;
    out.seed = static_cast<uint32_t>(seed);
    out.startTime = static_cast<int64_t>(start);
    if (!ReadMonkeyOptions(options, out))
        return false;
    // Real-time play follows the wall clock; a start time there would be ignored silently.
    if (out.hasStartTime && !options.fixedStep() && !out.hasMonkey) {
        std::fprintf(stderr, "yomise: --start-time needs a fixed-step run (--script or --frames)\n");
        return false;
    }
    auto it = options.extra.find("store-seed");
    out.storeSeedPath = it == options.extra.end() ? std::string() : it->second;
    return true;
}

void InstallFrameClock(const eng::RunnerOptions& options, const GameOptions& game) {
    if (!options.fixedStep())
        return;
    const int64_t start = game.hasStartTime ? game.startTime : GameManager::GetRealTime();
    GameManager::SetRealTimeSource([start]() {
        return start + static_cast<int64_t>(eng::Director::getInstance()->getTotalFrames() / 60);
    });
}

// The runner opens the store inside run(), just before the launch, so the
// store seed is applied by the delegate's launch hook. The random seed comes
// after it: the store seed draws nothing, and the game draws only later.
void InstallLaunchSteps(const GameOptions& game, bool& storeSeedFailed) {
    std::vector<std::function<bool()>> steps;
    if (!game.storeSeedPath.empty()) {
        steps.push_back([path = game.storeSeedPath, &storeSeedFailed]() {
            std::string error;
            if (ApplyStoreSeed(path, error))
                return true;
            std::fprintf(stderr, "store-seed: %s\n", error.c_str());
            storeSeedFailed = true;
            return false;
        });
    }
    if (game.hasSeed) {
        steps.push_back([seed = game.seed]() {
            GameManager::GetInstance()->SeedRandom(seed);
            return true;
        });
    }
    ApplyLaunchSteps(std::move(steps));
}
