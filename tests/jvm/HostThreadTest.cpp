// A host thread of the real JVM reporting through callC while the game's
// frames run on the main thread: the watched videos it reports reach the
// game, the quit confirmed last is never cleared by the frames, and (in the
// ThreadSanitizer build) nothing else is shared between the two threads.
#include <jni.h>

#include <chrono>
#include <vector>

#include "../game/MainSceneFixture.h"
#include "JvmFixture.h"

namespace {

const char* const kActivity = "jp/co/marlox/ondrel/TavinMainActivity";

bool ReportsDone() {
    JNIEnv* e = jvmtest::env();
    jclass cls = e->FindClass(kActivity);
    jmethodID mid = cls ? e->GetStaticMethodID(cls, "reportsDone", "()Z") : nullptr;
    bool done = mid && e->CallStaticBooleanMethod(cls, mid);
    if (cls)
        e->DeleteLocalRef(cls);
    return done || e->ExceptionCheck();
}

void CallCEach(const std::vector<jint>& values) {
    JNIEnv* e = jvmtest::env();
    jintArray array = e->NewIntArray(static_cast<jsize>(values.size()));
    e->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    jvmtest::callStatic(kActivity, "callCEach", "([I)V", array);
    e->DeleteLocalRef(array);
}

using HostThreadTest = MainSceneTest;

TEST_F(HostThreadTest, ReportsFromAHostThreadWhileFramesRunAreTakenOnceAndNeverLost) {
    BootToTitle();
    std::vector<jint> reports;
    for (int i = 0; i < 400; ++i) reports.push_back(i % 2 ? HOST_REWARD_DECLINED : HOST_REWARD_WATCHED);
    reports.push_back(HOST_REWARD_QUIT);
    CallCEach(reports);
    // No call into Java meanwhile: the JVM's own locks would order the two
    // threads and hide a race from the thread checker.
    int fevers = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        gm()->SetIsFeverTime(false);  // each fever a frame starts is counted, then let go
        Frame();
        fevers += gm()->GetIsFeverTime() ? 1 : 0;
    }
    EXPECT_TRUE(ReportsDone()) << "the host thread never finished";
    EXPECT_GT(fevers, 0) << "no watched video reached the game";
    EXPECT_EQ(returnjili(), HOST_REWARD_QUIT) << "the quit confirmed last was cleared by a frame";
    setanumnnn();
}

}  // namespace
