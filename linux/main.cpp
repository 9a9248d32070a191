// The desktop game `yomise`: the engine's runner with the game's options
// (GameOptions.h, --dump-state FILE, --host java|none) and its script
// commands `dump PATH`, `share TARGET` and `answer yes|no`, and the desktop Java host in a real JVM. The host
// loads the game library as the phone does, so JNI_OnLoad and the start-up
// hook run exactly as there; without a JVM the hook is called directly and
// the game runs without a host.
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DebugRun.h"
#include "DesktopHost.h"
#include "GameFacts.h"
#include "GameOptions.h"
#include "SimulateOptions.h"
#include "Usage.h"
#include "eng/Application.h"
#include "eng/FileUtils.h"
#include "eng/JniHelper.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Runner.h"
#include "platform/AppStartup.h"
#include "sim/Simulator.h"
#include "state/GameManager.h"
#include "state/StateDump.h"
#include "util/SnsUtil.h"

namespace {

const char* const kActivityClass = "jp/co/marlox/ondrel/TavinMainActivity";

#if defined(__SANITIZE_ADDRESS__)
// The JVM's own use of faulting memory accesses cannot live with AddressSanitizer.
const bool kCanHostJvm = false;
#else
const bool kCanHostJvm = true;
#endif

std::string GameLibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&yomise_app_init), &info) == 0 || info.dli_fname == nullptr)
        return "";
    return info.dli_fname;
}

JavaVM* StartJvm(const std::string& lang) {
    std::string classPath = std::string("-Djava.class.path=") + YOMISE_JAVA_OUT + "/desktop";
    std::string reduceSignals = "-Xrs";  // leave SIGTERM, SIGINT, SIGHUP and SIGQUIT to the runner
    std::string language = "-Dyomise.lang=" + lang;  // the host asks its questions in it
    JavaVMOption options[3] = {
        {&classPath[0], nullptr}, {&reduceSignals[0], nullptr}, {&language[0], nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    return vm;
}

// TavinMainActivity.start(libraryPath, dataFolder); false with a reason on failure.
bool StartHost(JNIEnv* env, const std::string& library, const std::string& dataDir, std::string& reason) {
    jclass cls = env->FindClass(kActivityClass);
    jmethodID start =
        cls ? env->GetStaticMethodID(cls, "start", "(Ljava/lang/String;Ljava/lang/String;)V") : nullptr;
    if (start == nullptr) {
        eng::JniHelper::clearException(env);
        if (cls)
            env->DeleteLocalRef(cls);
        reason = "the desktop host classes are missing";
        return false;
    }
    DesktopHost::BindNatives(env);
    jstring jlib = eng::JniHelper::newStringFromBytes(env, library);
    jstring jdata = eng::JniHelper::newStringFromBytes(env, dataDir);
    env->CallStaticVoidMethod(cls, start, jlib, jdata);
    bool failed = eng::JniHelper::clearException(env);
    env->DeleteLocalRef(jlib);
    env->DeleteLocalRef(jdata);
    env->DeleteLocalRef(cls);
    if (failed)
        reason = "the desktop host could not load " + library;
    return !failed;
}

bool StartWithHost(const std::string& dataDir, const std::string& lang, std::string& reason) {
    if (!kCanHostJvm) {
        reason = "no JVM in a sanitizer build";
        return false;
    }
    std::string library = GameLibraryPath();
    if (library.empty()) {
        reason = "the game library's path is unknown";
        return false;
    }
    JavaVM* vm = StartJvm(lang);
    if (vm == nullptr) {
        reason = "the JVM did not start";
        return false;
    }
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return StartHost(env, library, dataDir, reason);
}

void StartGame(const eng::RunnerOptions& options) {
    std::string reason = "--host none";
    bool wantHost = options.extra.count("host") == 0 || options.extra.at("host") != "none";
    std::string dataDir =
        options.dataDir.empty() ? eng::FileUtils::getInstance()->getWritablePath() : options.dataDir;
    DesktopHost::SetHeadless(options.headless);
    if (wantHost && StartWithHost(dataDir, options.lang, reason))
        return;
    if (wantHost)
        eng::log("no Java host (%s): the game runs without one", reason.c_str());
    else
        eng::trace("no Java host (%s): the game runs without one", reason.c_str());
    yomise_app_init(nullptr, nullptr);
}

std::string Extra(const eng::RunnerOptions& options, const char* name) {
    auto it = options.extra.find(name);
    return it == options.extra.end() ? std::string() : it->second;
}

bool DumpCommand(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "dump needs one path";
        return false;
    }
    if (WriteStateDump(args[0]))
        return true;
    error = "cannot write " + eng::clipForMessage(args[0]);
    return false;
}

// The share target of a script word, if the language offers it; else -1.
int OfferedTarget(const std::string& word) {
    static const char* const kNames[] = {"facebook", "twitter", "line", "kakaotalk"};  // by SnsType
    const SnsUtil* targets = SnsUtil::getInstance();
    for (int i = 0; i < targets->getSnsSize(); ++i) {
        if (word == kNames[targets->getSnsType(i)])
            return targets->getSnsType(i);
    }
    return -1;
}

// What the share button of that target does: this frame, captured, shared.
bool ShareCommand(const std::vector<std::string>& args, std::string& error) {
    int type = args.size() == 1 ? OfferedTarget(args[0]) : -1;
    if (type < 0) {
        error = "share needs one target that the language offers (facebook, twitter, line, kakaotalk)";
        return false;
    }
    SnsUtil::captureAndShare(type);
    return true;
}

// A state dump asked for and not written fails the run, as a failed `dump` does.
void InstallHooks(eng::Runner& runner, const bool& seedFailed, bool& dumpFailed) {
    runner.setClockHook([](int seconds) { GameManager::AdvanceRealTime(seconds); });
    runner.addCommand("dump", DumpCommand);
    runner.addCommand("share", ShareCommand);
    runner.addCommand("answer", DesktopHost::AnswerCommand);
    std::string dumpPath = Extra(runner.options(), "dump-state");
    runner.setShutdownHook([dumpPath, &seedFailed, &dumpFailed]() {
        if (dumpPath.empty() || seedFailed || WriteStateDump(dumpPath))
            return;
        dumpFailed = true;
        eng::log("dump-state: cannot write %s: the run ends with exit code 2",
                 eng::clipForMessage(dumpPath).c_str());
    });
}

// The report of a run that stopped early would pass for a whole one.
bool FinishSimulation(Simulator& simulator, int code, const std::string& logFile) {
    if (code == 0)
        return simulator.Finish();
    std::fprintf(stderr, "simulate: the run stopped (exit code %d); see %s\n", code,
                 eng::clipForMessage(logFile).c_str());
    return false;
}

// The monkey's summary and the simulator's table go to stdout, often a file:
// one that did not take them fails the run.
int StdoutWritten(int code) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    std::fprintf(stderr, "yomise: cannot write the standard output: the run ends with exit code 2\n");
    return code == 0 ? 2 : code;
}

}  // namespace

int main(int argc, char** argv) {
    eng::FileUtils::getInstance()->setAppName("yomise");
    eng::Runner runner;
    SetGameFacts(runner.options());
    runner.options().resourceRoots = {YOMISE_RESOURCES};
    runner.options().title = "yomise";
    AddGameOptions(runner);
    AddSimulateOptions(runner);
    runner.addOption("dump-state");
    runner.addOption("host");
    GameOptions game;
    SimulateOptions simulate;
    if (!runner.parse(argc, argv))
        return 2;
    if (runner.options().help || runner.options().version)
        return StdoutWritten(PrintUsageOrVersion(runner.options().help));
    // The host is handed the data folder before run() starts.
    if (!ApplySimulateOptions(runner.options(), simulate) || !ReadGameOptions(runner.options(), game) ||
        !runner.checkDataFolder())
        return 2;
    if (!runner.openLog())  // after the simulator names its log, before the host starts and logs
        return 2;
    std::unique_ptr<Simulator> simulator = StartSimulator(runner, simulate, game.seed);
    InstallFrameClock(runner.options(), game);
    DebugRun debug;
    if (!debug.Install(runner, game))
        return 2;
    if (game.hasSeed)  // the store opens inside run(), so its ids follow the seed too
        eng::KeyValueStore::setRepeatableIds(game.seed);
    bool seedFailed = false, dumpFailed = false;
    InstallLaunchSteps(game, seedFailed);
    InstallHooks(runner, seedFailed, dumpFailed);
    StartGame(runner.options());
    int code = runner.run(eng::Application::getInstance());
    if (simulator && !FinishSimulation(*simulator, code, runner.options().logFile))
        code = 2;
    if (dumpFailed && code == 0)
        code = 2;
    // Process teardown: the delegate (a restarted run's latest) saves once more if it has not yet.
    delete eng::Application::getInstance();
    code = runner.checkLastSave(code);
    // Closing the store folds its journal into the file: a finished run leaves
    // one complete store.db, the same bytes for the same run.
    eng::KeyValueStore::destroyInstance();
    return StdoutWritten(seedFailed ? 2 : debug.Finish(code));
}
