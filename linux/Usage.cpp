// The usage: every option on a line of its own, the keys at the window and
// the environment the game reads. The README's option tables say the same
// at length; a test holds the two together.
#include "Usage.h"

#include <cstdio>

#include "BuildCommit.h"

namespace {

// Holds the whole help text as one string and prints either that or a one-line version to stdout.
// The compiler joins the adjacent literals, so each printed line needs its own \n. Descriptions
// start at column 30, counted from 0, and a continued one is indented by as many spaces; only an
// option too long for that, like --simulate, pushes its text further right. Ranges and defaults
// are typed in by hand: 253402300799 repeats kLastStartTime and 10000 the initial monkeyEvents, so
// a change there has to be made here too.
const char* const kUsage =
    "usage: yomise [OPTION [VALUE]]...\n"
    "The festival game in a window; with options also a headless run, a script, the monkey or the\n"
    "economy simulator.\n"
    "\n"
    "Options:\n"
    "  --headless                  offscreen 640 x 1136, no window, no sound device\n"
    "  --frames N                  fixed step of exactly 1/60 s, N frames, then quit\n"
    "  --script FILE               play a script of commands, in fixed step (see the README)\n"
    "  --seed N                    seed the game's random generator (0 to 4294967295)\n"
    "  --start-time UNIX           where a fixed-step run's clock starts (0 to 253402300799)\n"
    "  --data-dir DIR              the save folder (default $XDG_DATA_HOME/yomise, else\n"
    "                              $HOME/.local/share/yomise)\n"
    "  --fullscreen                start the window in desktop fullscreen (F11 turns it on and off)\n"
    "  --window-scale S            the first window is 640*S x 1136*S points, S from 0.1 to 8\n"
    "  --store-seed FILE           write lines KEY int|bool|float VALUE into the store before start-up\n"
    "  --dump-state FILE           the whole game state as JSON when the run ends\n"
    "  --lang jp|cn|tw|kr|us       the language: Japanese (default), Chinese, Korean or English\n"
    "  --resources DIR             the resources folder (default the build's)\n"
    "  --log-file FILE             also write the whole log to FILE\n"
    "  --verbose                   every log line on the terminal, not only warnings and errors\n"
    "  --frame-stats FILE          a CSV row of timings per drawn frame\n"
    "  --renderer gl|sdl           what draws: the engine's own GL renderer (default) or SDL's\n"
    "  --host none                 run without the Java host\n"
    "  --monkey SEED               seeded random play, the game's rules checked at every frame\n"
    "  --events N                  how many events the monkey plays (default 10000)\n"
    "  --monkey-mix play|saving    the monkey's mix of events (default play)\n"
    "  --save-ledger FILE          append a line per full save\n"
    "  --simulate tapper|casual|idle  simulate a play style headless (the economy simulator)\n"
    "  --days N                    simulated days, 1 to 1000\n"
    "  --report DIR                the simulator's report folder\n"
    "  --help                      this text\n"
    "  --version                   the version and the build's commit\n"
    "\n"
    "At the window: the mouse is the finger; Esc or Backspace is Back (asks before quitting);\n"
    "F11 fullscreen; F3 shows or hides the statistics overlay.\n"
    "\n"
    "Environment:\n"
    "  XDG_DATA_HOME, HOME         where the default data folder is\n"
    "  YOMISE_REWARD=decline       the desktop host's reward video ends without a reward\n"
    "  YOMISE_REWARD_MS=N          the length of that video in milliseconds (default 3000)\n";

}  // namespace

// True prints the usage, false the version line; nothing is started or read for either.
int PrintUsageOrVersion(bool help) {
    // fputs writes the text as it stands, so a percent sign in it would need no doubling, and it
    // adds no line break of its own: the last literal brings it. The version line goes through
    // printf, whose %s needs both macros to be C strings.
    if (help)
        std::fputs(kUsage, stdout);
    else
        std::printf("yomise %s (commit %s)\n", YOMISE_VERSION, YOMISE_COMMIT);
    // Zero for both texts, whatever the print calls returned.
    return 0;
}
