// The small native contract with the host activity: the requests the game
// sends (reward video, start-up placement, quit dialog, banner) and the host
// reward state that the host writes back through callC, possibly from a
// thread of its own.
#pragma once
#include <jni.h>

// Values of the host reward state.
enum HostReward : int {
    HOST_REWARD_NONE = 0,      // nothing pending
    HOST_REWARD_WATCHED = 1,   // the video was watched to the end: fever time
    HOST_REWARD_DECLINED = 2,  // the video ended without a reward
    HOST_REWARD_QUIT = 3,      // the player confirmed quitting
};

extern "C" {
void showucjl();
void showucsp();
void doquit();
void showucbanner();
int returnjili();
void setanumnnn();
JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_TavinMainActivity_callC(JNIEnv* env, jobject thiz,
                                                                        jint value);
}

class HostBridge {
public:
    static constexpr const char* kActivityClass = "jp/co/marlox/ondrel/TavinMainActivity";
    // Calls a static "()V" host method. When it cannot be found, logs
    // "C++ call java <method> faild!" and returns false; nothing else happens.
    static bool CallStaticVoid(const char* className, const char* method);
    // What callC does with the host's value, for a host played in-process.
    static void Report(int value);
    // Consumes a pending report of this value: true when it was pending. Only
    // then is the state put back to none, in the same atomic step, so that a
    // report the host writes meanwhile is never cleared unseen.
    static bool TakeReport(int value);
};
