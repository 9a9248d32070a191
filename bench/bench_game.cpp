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
//                           through SDL, frame by frame in the same run
//   save_ms_full            a full save at full tables: median
//   catchup_ms              the frame that brings an absence's arrivals,
//                           enough to fill both streets: median of three
//   first_frame_ms          process start to the first frame with the
//                           streets, in a new process with its frames paced
//                           at 60 a second as the game paces them: median of five
//   rss_mb_peak             this process's peak resident memory while it
//                           plays the scenes above, before it starts new
//                           games for the absences
//   fsync_per_hour          fsync and fdatasync calls in an hour of busy play
//                           (a new process with a small frame, 216000 frames)
// Run it on two cores: taskset -c 2,3 build/bench/bench_game --json out.json
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "BenchReport.h"
#include "GameDriver.h"
#include "GameScenes.h"
#include "RawReplay.h"
#include "SyncCounter.h"  // every sync of the process is counted
#include "eng/NumberText.h"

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

// The output of `self mode`, run as a new process; "" when it failed.
std::string runChild(const char* self, const char* mode, double& startMs) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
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

// The child of first_frame_ms: as on the phone and in the desktop game,
// frames run from the launch on at the frame rate while the atlases decode,
// and the first one drawn with the streets ends it. Unpaced, the loading
// screen's frames would take the cores from the decoders.
int firstFrameChild() {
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

double firstFrameMs(const char* self) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        double start = 0.0;
        std::string out = runChild(self, "--first-frame-child", start);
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
    std::vector<double> update, frame;
};

HeavyScene fullTables(bench::GameDriver& game) {
    HeavyScene s;
    bench::fillStreets();
    game.tap(247.5f, 148.0f);  // the stall window
    game.frames(30);
    bench::startDayChange();
    for (int f = 0; f < 1200 && GameManager::GetInstance()->GetIsDayChange(); ++f) {
        bench::fillActorTables();
        game.frame();
        s.update.push_back(game.stats().updateMs);
        s.frame.push_back(game.stats().totalMs());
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

void playFullScenes(bench::Report& r) {
    bench::GameDriver game;
    if (!game.boot(kFrameW, kFrameH, bench::busyStreets(25))) {
        r.add("frame_ms_common_p50", nan(), "the game did not start");
        return;
    }
    game.enterStreets();
    game.frames(120);
    CommonScene common = busyStreet(game);
    bench::Figures frame = bench::summarise(common.game);
    r.add("frame_ms_common_p50", frame.median, "at most 4");
    r.add("frame_ms_common_p99", frame.p99, "");
    r.add("ratio_game_vs_raw", frame.median / median(common.raw), "at most 1.05");
    HeavyScene heavy = fullTables(game);
    bench::Figures heaviest = bench::summarise(heavy.frame);
    r.add("update_ms_full", median(heavy.update), "under 0.5");
    r.add("frame_ms_heaviest_p50", heaviest.median, "");
    r.add("frame_ms_heaviest_p99", heaviest.p99, "at most 16.7");
    r.add("save_ms_full", saveMs(), "under 1");
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--first-frame-child") {
        return firstFrameChild();
    }
    if (mode == "--hour-child") {
        return hourChild();
    }
    if (argc != 1 && !(argc == 3 && mode == "--json")) {
        std::fprintf(stderr, "usage: %s [--json FILE]\n", argv[0]);
        return 2;
    }
    bench::Report r;
    playFullScenes(r);
    double rss = peakRssMb();
    r.add("catchup_ms", catchUpMs(), "under 50");
    r.add("first_frame_ms", firstFrameMs(argv[0]), "under 250");
    r.add("rss_mb_peak", rss, "under 200");
    r.add("fsync_per_hour", syncsPerHour(argv[0]), "under 60");
    r.print();
    if (argc == 3 && !r.writeJson(argv[2])) {
        std::fprintf(stderr, "bench_game: cannot write %s\n", argv[2]);
        return 1;
    }
    return r.complete() ? 0 : 1;
}
