// Game benchmark: the real game driven headless through its main loop,
// every frame finished at its present, with the director's own timing of
// each frame. Prints a table and, with --json FILE, writes the figures:
//   update_ms_full          game update at full tables (100 visitors, 256
//                           coins, 36 pieces, every effect, a day change's
//                           fireworks) with the stall window open: median
//   frame_ms_common_p50/p99 a busy street (25 visitors a street, arrivals,
//                           taps, coins) with the HUD and icon bar
//   frame_ms_heaviest_p50/p99  the full tables above
//   ratio_game_vs_raw       the busy street's median frame against the
//                           median of the same draw calls replayed straight
//                           through the same render device, frame by frame
//   ratio_vs_sdl_renderer_common/_heaviest  the engine's GL renderer against
//                           SDL's: the same seeded frames of the busy street
//                           and of the full tables played through each, in
//                           interleaved rounds; medians' ratio
//   ratio_vs_fill_floor_heaviest  the full tables' median frame against the
//                           CPU blending as many pixels as it covers (two
//                           threads), measured in the same round
//   spread_*_pct            (largest - smallest) / median of the rounds
//   save_ms_full            a full save at full tables: median
//   catchup_ms              the frame that brings an absence's arrivals,
//                           enough to fill both streets: median of three
//   first_frame_ms          process start to the first frame with the
//                           streets, in a new process with its frames paced
//                           at 60 a second as the game paces them: median of five
//   rss_mb_peak             this process's peak resident memory while it
//                           plays the scenes above, before it starts new
//                           games for the absences
//   rss_mb_busy_heaviest    peak resident memory of a new process that plays
//                           the busy street and the full tables through one
//                           renderer (with _sdl: SDL's)
//   fsync_per_hour          fsync and fdatasync calls in an hour of busy play
//                           (a new process with a small frame, 216000 frames)
// Figures without a suffix are the engine's GL renderer's; _sdl ones SDL's.
// Run it on two cores: taskset -c 2,3 env LP_NUM_THREADS=2 build/bench/bench_game --json out.json
// (--rounds N, default 3). Instructions per frame of each scene through a
// renderer: valgrind --tool=callgrind --instr-atstart=no build/bench/bench_game
// --callgrind gl|sdl with LP_NUM_THREADS=0; the dumps are named by scene.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "BenchReport.h"
#include "FillFloor.h"
#include "GameDriver.h"
#include "GameScenes.h"
#include "RawReplay.h"
#include "SyncCounter.h"  // every sync of the process is counted
#include "eng/NumberText.h"
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

extern char** environ;

namespace {

const int kFrameW = 640, kFrameH = 1136;
const int kCommonFrames = 600;
const int kTapEvery = 60;
const int kHourFrames = 60 * 60 * 60;
const double kFrameMs = 1000.0 / 60.0;

double nan() {
    return std::nan("");
}

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void sleepUntilMs(double ms) {
    timespec t{};
    t.tv_sec = time_t(ms / 1000.0);
    t.tv_nsec = long((ms - double(t.tv_sec) * 1000.0) * 1e6);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
}

double median(std::vector<double> v) {
    return v.empty() ? nan() : bench::summarise(v).median;
}

// The output of `self mode [arg]`, run as a new process; "" when it failed.
std::string runChild(const char* self, const char* mode, double& startMs, const char* arg = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(arg), nullptr};
    pid_t pid = 0;
    startMs = monotonicMs();
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    bool ok = rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ok ? out : "";
}

// The number a child printed on its one line; NaN when there is none.
double childNumber(std::string out) {
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    double v = 0.0;
    return eng::parseDecimal(out, v) ? v : nan();
}

void useRenderer(const std::string& renderer) {
    eng::GLView::setRendererChoice(renderer == "sdl" ? eng::RendererChoice::SDL
                                                     : eng::RendererChoice::OWN_GL);
}

// The child of first_frame_ms: as on the phone and in the desktop game,
// frames run from the launch on at the frame rate while the atlases decode,
// and the first one drawn with the streets ends it. Unpaced, the loading
// screen's frames would take the cores from the decoders.
int firstFrameChild(const std::string& renderer) {
    useRenderer(renderer);
    bench::GameDriver game;
    if (!game.boot(kFrameW, kFrameH, bench::busyStreets(0))) {
        return 1;
    }
    double due = monotonicMs();
    while (!GameManager::GetInstance()->GetIsLoadEnd()) {
        game.frame();
        due += kFrameMs;
        sleepUntilMs(due);
    }
    eng::printC(stdout, "%.3f\n", monotonicMs());
    return 0;
}

double firstFrameMs(const char* self, const char* renderer) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        double start = 0.0;
        std::string out = runChild(self, "--first-frame-child", start, renderer);
        if (out.empty()) {
            return nan();
        }
        runs.push_back(childNumber(out) - start);
    }
    return median(runs);
}

// The child of fsync_per_hour: an hour of the game's clock on the busy
// street, a visitor tapped every other second.
int hourChild() {
    bench::GameDriver game;
    if (!game.boot(kFrameW / 4, kFrameH / 4, bench::busyStreets(0))) {
        return 1;
    }
    game.enterStreets();
    sync_counter::syncs = 0;
    for (int f = 0; f < kHourFrames; ++f) {
        if (f % (2 * kTapEvery) == 0 && game.tapVisitor()) {
            ++f;  // the tap ran a frame
        }
        game.frame();
    }
    std::printf("%ld\n", sync_counter::syncs.load());
    return 0;
}

double syncsPerHour(const char* self) {
    double start = 0.0;
    std::string out = runChild(self, "--hour-child", start);
    return childNumber(out);
}

// Three absences, each in a new game: the streets are empty, the game goes
// to the background for an hour and comes back.
double catchUpMs() {
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        bench::GameDriver game;
        if (!game.boot(kFrameW, kFrameH, bench::busyStreets(0))) {
            return nan();
        }
        game.enterStreets();
        game.app()->applicationDidEnterBackground();
        game.advanceClock(3600);
        game.app()->applicationWillEnterForeground();
        game.frame();
        runs.push_back(game.stats().totalMs());
    }
    return median(runs);
}

struct CommonScene {
    std::vector<double> game, raw;
};

// Each game frame is followed by the raw replay of its draw calls.
CommonScene busyStreet(bench::GameDriver& game) {
    CommonScene s;
    bench::RawReplay replay;
    replay.record();
    for (int f = 0; f < kCommonFrames; ++f) {
        replay.startFrame();
        if (f % kTapEvery == 0) {
            game.tapVisitor();
        } else {
            game.frame();
        }
        s.game.push_back(game.stats().totalMs());
        double t = monotonicMs();
        replay.draw();
        s.raw.push_back(monotonicMs() - t);
    }
    replay.stop();
    return s;
}

struct HeavyScene {
    std::vector<double> update, frame, pixels;
};

void startFullTables(bench::GameDriver& game) {
    bench::fillStreets();
    game.tap(247.5f, 148.0f);  // the stall window
    game.frames(30);
    bench::startDayChange();
}

HeavyScene fullTables(bench::GameDriver& game) {
    HeavyScene s;
    startFullTables(game);
    for (int f = 0; f < 1200 && GameManager::GetInstance()->GetIsDayChange(); ++f) {
        bench::fillActorTables();
        game.frame();
        s.update.push_back(game.stats().updateMs);
        s.frame.push_back(game.stats().totalMs());
        s.pixels.push_back(game.stats().pixels);
    }
    return s;
}

double saveMs() {
    std::vector<double> runs;
    for (int i = 0; i < 50; ++i) {
        double t = monotonicMs();
        GameManager::GetInstance()->DataSave();
        runs.push_back(monotonicMs() - t);
    }
    return median(runs);
}

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// One renderer's pass over the scenes in a new game.
struct Round {
    CommonScene common;
    HeavyScene heavy;
    double saveMs = nan();
    double floorMs = nan();  // the CPU's fill of the heaviest median frame's pixels
};

bool playRound(eng::RendererChoice choice, Round& round, bench::FillFloor& floor) {
    eng::GLView::setRendererChoice(choice);
    bench::GameDriver game;
    if (!game.boot(kFrameW, kFrameH, bench::busyStreets(25))) {
        return false;
    }
    game.enterStreets();
    game.frames(120);
    round.common = busyStreet(game);
    round.heavy = fullTables(game);
    if (choice == eng::RendererChoice::OWN_GL) {
        round.saveMs = saveMs();
        round.floorMs = floor.ms(median(round.heavy.pixels));
    }
    return true;
}

std::vector<double> pooled(const std::vector<Round>& rounds, std::vector<double> HeavyScene::*part) {
    std::vector<double> all;
    for (const Round& r : rounds) all.insert(all.end(), (r.heavy.*part).begin(), (r.heavy.*part).end());
    return all;
}

template <typename F>
std::vector<double> perRound(const std::vector<Round>& a, const std::vector<Round>& b, F f) {
    std::vector<double> v;
    for (size_t i = 0; i < a.size(); ++i) v.push_back(f(a[i], b[i]));
    return v;
}

double spreadPct(const std::vector<double>& v) {
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return (*hi - *lo) / median(v) * 100.0;
}

void printRound(size_t i, const Round& gl, const Round& sdl) {
    bench::Figures glHeavy = bench::summarise(gl.heavy.frame), sdlHeavy = bench::summarise(sdl.heavy.frame);
    eng::printC(stdout,
                "round %zu: gl busy %.2f heaviest %.2f (p99 %.2f) | sdl busy %.2f heaviest %.2f (p99 %.2f)"
                " | floor %.2f ms for %.2f M pixels\n",
                i + 1, median(gl.common.game), glHeavy.median, glHeavy.p99, median(sdl.common.game),
                sdlHeavy.median, sdlHeavy.p99, gl.floorMs, median(gl.heavy.pixels) / 1e6);
}

void addRendererFigures(bench::Report& r, const std::vector<Round>& gl, const std::vector<Round>& sdl) {
    auto commonMedian = [](const Round& a, const Round&) { return median(a.common.game); };
    auto heavyMedian = [](const Round& a, const Round&) { return median(a.heavy.frame); };
    r.add("ratio_vs_sdl_renderer_common",
          median(perRound(
              gl, sdl,
              [](const Round& a, const Round& b) { return median(a.common.game) / median(b.common.game); })),
          "at most 0.5");
    r.add("ratio_vs_sdl_renderer_heaviest",
          median(perRound(
              gl, sdl,
              [](const Round& a, const Round& b) { return median(a.heavy.frame) / median(b.heavy.frame); })),
          "at most 0.5");
    r.add("ratio_vs_fill_floor_heaviest",
          median(perRound(gl, sdl,
                          [](const Round& a, const Round&) { return median(a.heavy.frame) / a.floorMs; })),
          "at most 6");
    r.add("fill_floor_ms_heaviest",
          median(perRound(gl, sdl, [](const Round& a, const Round&) { return a.floorMs; })), "");
    r.add("frame_ms_common_p50_sdl", median(perRound(sdl, sdl, commonMedian)), "");
    r.add("frame_ms_heaviest_p50_sdl", median(perRound(sdl, sdl, heavyMedian)), "");
    r.add("frame_ms_heaviest_p99_sdl", bench::summarise(pooled(sdl, &HeavyScene::frame)).p99, "");
    r.add("spread_common_p50_pct", spreadPct(perRound(gl, sdl, commonMedian)), "");
    r.add("spread_heaviest_p50_pct", spreadPct(perRound(gl, sdl, heavyMedian)), "");
    r.add("spread_ratio_sdl_heaviest_pct",
          spreadPct(perRound(
              gl, sdl,
              [](const Round& a, const Round& b) { return median(a.heavy.frame) / median(b.heavy.frame); })),
          "");
}

// Rounds of the engine's GL renderer and SDL's, one after the other, so
// that whatever else the machine does falls on both alike.
void playFullScenes(bench::Report& r, int rounds) {
    std::vector<Round> gl(static_cast<size_t>(rounds)), sdl(static_cast<size_t>(rounds));
    bench::FillFloor floor;
    for (size_t i = 0; i < size_t(rounds); ++i) {
        if (!playRound(eng::RendererChoice::OWN_GL, gl[i], floor) ||
            !playRound(eng::RendererChoice::SDL, sdl[i], floor)) {
            r.add("frame_ms_common_p50", nan(), "the game did not start");
            return;
        }
        printRound(i, gl[i], sdl[i]);
    }
    eng::GLView::setRendererChoice(eng::RendererChoice::OWN_GL);
    auto commonMedian = [](const Round& a, const Round&) { return median(a.common.game); };
    r.add("frame_ms_common_p50", median(perRound(gl, gl, commonMedian)), "at most 4");
    std::vector<double> common;
    for (const Round& g : gl) common.insert(common.end(), g.common.game.begin(), g.common.game.end());
    r.add("frame_ms_common_p99", bench::summarise(common).p99, "");
    r.add("ratio_game_vs_raw",
          median(perRound(
              gl, gl,
              [](const Round& a, const Round&) { return median(a.common.game) / median(a.common.raw); })),
          "at most 1.05");
    r.add("update_ms_full", median(pooled(gl, &HeavyScene::update)), "under 0.5");
    r.add("frame_ms_heaviest_p50",
          median(perRound(gl, gl, [](const Round& a, const Round&) { return median(a.heavy.frame); })), "");
    r.add("frame_ms_heaviest_p99", bench::summarise(pooled(gl, &HeavyScene::frame)).p99, "at most 16.7");
    r.add("save_ms_full", median(perRound(gl, gl, [](const Round& a, const Round&) { return a.saveMs; })),
          "under 1");
    addRendererFigures(r, gl, sdl);
}

// What one frame hands the device: draw calls and quads on the texture-only
// path and on the modulating one, by blend.
void printFrameMix(bench::GameDriver& game, const char* scene) {
    unsigned calls[2][3] = {}, quads[2][3] = {};
    eng::Renderer* r = eng::Director::getInstance()->getRenderer();
    r->setDrawCallObserver([&](const eng::DrawCall& c) {
        ++calls[c.plain][c.blend];
        quads[c.plain][c.blend] += unsigned(c.vertexCount / 4);
    });
    game.frame();
    r->setDrawCallObserver(nullptr);
    std::printf(
        "%s: texture-only calls (quads) alpha %u (%u), opaque %u (%u), additive %u (%u); modulating alpha %u "
        "(%u), opaque %u (%u), additive %u (%u)\n",
        scene, calls[1][0], quads[1][0], calls[1][2], quads[1][2], calls[1][1], quads[1][1], calls[0][0],
        quads[0][0], calls[0][2], quads[0][2], calls[0][1], quads[0][1]);
}

// Under callgrind: the busy street's and the full tables' frames through
// one renderer, each scene's instructions in a dump of its own.
int callgrindChild(const std::string& renderer) {
    useRenderer(renderer);
    bench::GameDriver game;
    if (!game.boot(kFrameW, kFrameH, bench::busyStreets(25))) {
        return 1;
    }
    const int kFrames = 60;
    game.enterStreets();
    game.frames(120);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    game.frames(kFrames);
    CALLGRIND_DUMP_STATS_AT("common");
    CALLGRIND_STOP_INSTRUMENTATION;
    double busyPixels = game.stats().pixels;
    printFrameMix(game, "busy");
    startFullTables(game);
    bench::fillActorTables();
    game.frames(30);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int f = 0; f < kFrames; ++f) {
        bench::fillActorTables();
        game.frame();
    }
    CALLGRIND_DUMP_STATS_AT("heaviest");
    CALLGRIND_STOP_INSTRUMENTATION;
    printFrameMix(game, "heaviest");
    eng::printC(stdout, "%s: %d frames a scene; busy %.2f M pixels, heaviest %.2f M pixels (last frame)\n",
                renderer.c_str(), kFrames, busyPixels / 1e6, game.stats().pixels / 1e6);
    return 0;
}

// The peak of this process image alone: getrusage's maximum carries over
// from the parent through the spawn, the kernel's high-water mark does not.
double ownPeakRssMb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    double kb = nan();
    char line[256];
    while (f && std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::atof(line + 6);
        }
    }
    if (f) {
        std::fclose(f);
    }
    return kb / 1024.0;
}

// The child of rss_mb_busy_heaviest: the busy street, then the full tables.
int rssChild(const std::string& renderer) {
    useRenderer(renderer);
    bench::GameDriver game;
    if (!game.boot(kFrameW, kFrameH, bench::busyStreets(25))) {
        return 1;
    }
    game.enterStreets();
    game.frames(120);
    startFullTables(game);
    for (int f = 0; f < 60; ++f) {
        bench::fillActorTables();
        game.frame();
    }
    eng::printC(stdout, "%.3f\n", ownPeakRssMb());
    return 0;
}

double rssMb(const char* self, const char* renderer) {
    double start = 0.0;
    return childNumber(runChild(self, "--rss-child", start, renderer));
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--first-frame-child" && argc == 3) {
        return firstFrameChild(argv[2]);
    }
    if (mode == "--rss-child" && argc == 3) {
        return rssChild(argv[2]);
    }
    if (mode == "--hour-child") {
        return hourChild();
    }
    if (mode == "--callgrind" && argc == 3) {
        return callgrindChild(argv[2]);
    }
    std::string json;
    int rounds = 3;
    for (int i = 1; i < argc; i += 2) {
        std::string arg = argv[i];
        if (i + 1 >= argc || (arg != "--json" && arg != "--rounds") ||
            (arg == "--rounds" && (rounds = std::atoi(argv[i + 1])) < 1)) {
            std::fprintf(stderr, "usage: %s [--json FILE] [--rounds N] | --callgrind gl|sdl\n", argv[0]);
            return 2;
        }
        if (arg == "--json") {
            json = argv[i + 1];
        }
    }
    bench::Report r;
    playFullScenes(r, rounds);
    double rss = peakRssMb();
    r.add("catchup_ms", catchUpMs(), "under 50");
    r.add("first_frame_ms", firstFrameMs(argv[0], "gl"), "under 250");
    r.add("first_frame_ms_sdl", firstFrameMs(argv[0], "sdl"), "");
    r.add("rss_mb_peak", rss, "under 200");
    r.add("rss_mb_busy_heaviest", rssMb(argv[0], "gl"), "");
    r.add("rss_mb_busy_heaviest_sdl", rssMb(argv[0], "sdl"), "");
    r.add("fsync_per_hour", syncsPerHour(argv[0]), "under 60");
    r.print();
    if (!json.empty() && !r.writeJson(json)) {
        std::fprintf(stderr, "bench_game: cannot write %s\n", json.c_str());
        return 1;
    }
    return r.complete() ? 0 : 1;
}
