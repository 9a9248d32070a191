// The host reward state and the four requests to the host activity.
#include "platform/HostBridge.h"

#include <atomic>

#include "eng/JniHelper.h"
#include "eng/Log.h"
#include "platform/JniStaticCall.h"

namespace {
// Written by the host at any time, read and cleared on the engine thread.
std::atomic<int> hostReward{HOST_REWARD_NONE};
}  // namespace

bool HostBridge::CallStaticVoid(const char* className, const char* method) {
    JniStaticCall call(className, method, "()V");
    if (!call.isValid()) {
        // Without a JVM the run has said once that it plays without a host;
        // each call it cannot make is then routine.
        if (eng::JniHelper::getJavaVM() == nullptr)
            eng::trace("C++ call java %s faild!", method);
        else
            eng::log("C++ call java %s faild!", method);
        return false;
    }
    call.callVoid();
    return true;
}

void HostBridge::Report(int value) {
    hostReward.store(value);
}

bool HostBridge::TakeReport(int value) {
    int expected = value;
    return hostReward.compare_exchange_strong(expected, HOST_REWARD_NONE);
}

extern "C" {

void showucjl() {
    HostBridge::CallStaticVoid(HostBridge::kActivityClass, "showucjl");
}

void showucsp() {
    HostBridge::CallStaticVoid(HostBridge::kActivityClass, "showucsp");
}

void doquit() {
    HostBridge::CallStaticVoid(HostBridge::kActivityClass, "doquit");
}

void showucbanner() {
    HostBridge::CallStaticVoid(HostBridge::kActivityClass, "showucbanner");
}

int returnjili() {
    return hostReward.load();
}

void setanumnnn() {
    hostReward.store(HOST_REWARD_NONE);
}

JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_TavinMainActivity_callC(JNIEnv*, jobject, jint value) {
    HostBridge::Report(value);
}

}  // extern "C"
