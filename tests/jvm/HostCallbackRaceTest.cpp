// The host's callbacks run on its own threads while the main thread may let
// go of the delegate they reach: a delegate whose callback is held up until
// the main thread has let go of it is still whole when it goes on, and goes
// only after the call (the ThreadSanitizer build sees both threads); nothing
// is locked during the call, so a delegate may ask again or let go of itself;
// and a delegate that nothing could hold is not handed to the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JvmFixture.h"
#include "ad/AdBaseIntestitialAdaptorDelegate.h"
#include "ad/AdCloseCallbacks.h"
#include "eng/Log.h"
#include "platform/Dialog.h"
#include "platform/DialogConfirmDelegate.h"

namespace {

// What the two threads tell each other, kept apart from the delegate so it
// can be read after the delegate has gone.
struct Meeting {
    std::mutex mutex;
    std::condition_variable changed;
    bool inCall = false;
    bool ownerLetGo = false;
    bool destroyed = false;
    bool destroyedDuringCall = false;
    std::string heard;  // what the callback read from its delegate after the wait

    void set(bool Meeting::*flag) {
        std::lock_guard<std::mutex> lock(mutex);
        this->*flag = true;
        changed.notify_all();
    }
    void await(bool Meeting::*flag) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return this->*flag; });
    }
};

// The callback's body: it waits in the call until the main thread has let
// go of the delegate, then uses the delegate's own state.
void HeldUpCall(Meeting& m, const std::string& name) {
    m.set(&Meeting::inCall);
    m.await(&Meeting::ownerLetGo);
    std::lock_guard<std::mutex> lock(m.mutex);
    m.destroyedDuringCall = m.destroyed;
    m.heard = name;
}

class HeldUpListener : public tavin::AdBaseIntestitialAdaptorDelegate {
public:
    explicit HeldUpListener(Meeting& m) : meeting(m) {}
    ~HeldUpListener() override { meeting.set(&Meeting::destroyed); }
    void onAdClosed() override { HeldUpCall(meeting, name); }
    Meeting& meeting;
    std::string name = "a listener with state of its own";
};

class HeldUpConfirm : public tavin::DialogConfirmDelegate {
public:
    explicit HeldUpConfirm(Meeting& m) : meeting(m) {}
    ~HeldUpConfirm() override { meeting.set(&Meeting::destroyed); }
    void onConfirmClick(int) override { HeldUpCall(meeting, name); }
    Meeting& meeting;
    std::string name = "a listener with state of its own";
};

// A static method of the test host, called on a thread of the JVM's own as
// the host calls back from its threads.
template <class... A>
void CallOnHostThread(const char* className, const char* method, const char* signature, A... args) {
    JNIEnv* e = nullptr;
    JavaVMAttachArgs attach{JNI_VERSION_1_6, const_cast<char*>("host-callback"), nullptr};
    ASSERT_EQ(jvmtest::vm()->AttachCurrentThread(reinterpret_cast<void**>(&e), &attach), JNI_OK);
    jclass cls = e->FindClass(className);
    jmethodID mid = cls ? e->GetStaticMethodID(cls, method, signature) : nullptr;
    EXPECT_NE(mid, nullptr) << className << "." << method;
    if (mid)
        e->CallStaticVoidMethod(cls, mid, args...);
    EXPECT_FALSE(e->ExceptionCheck());
    e->ExceptionClear();
    if (cls)
        e->DeleteLocalRef(cls);
    jvmtest::vm()->DetachCurrentThread();
}

using HostCallbackRaceTest = jvmtest::HostTest;

TEST_F(HostCallbackRaceTest, ADelegateLetGoDuringItsCallOutlivesTheCall) {
    struct Handed {
        std::function<void()> letGo;  // what its owner on the main thread does
        std::function<void()> hostCall;
    };
    const struct {
        const char* what;
        std::function<Handed(Meeting&)> hand;  // makes the delegate and hands it to the host
    } cases[] = {
        {"an interstitial's close",
         [](Meeting& m) {
             auto owner = std::make_shared<HeldUpListener>(m);
             const jint handle = tavin::AdCloseDelegate::hostHandleOf(owner.get());
             return Handed{[owner]() mutable { owner.reset(); },
                           [handle] {
                               CallOnHostThread("jp/co/marlox/ondrel/adaptors/AdAdMobAdaptor", "closeWith",
                                                "(II)V", jint(0), handle);
                           }};
         }},
        {"a confirmation's answer",
         [](Meeting& m) {
             auto owner = std::make_shared<HeldUpConfirm>(m);
             tavin::Dialog::showConfirm("t", "m", owner.get());
             return Handed{[owner]() mutable { owner.reset(); },
                           [] { CallOnHostThread("jp/co/marlox/ondrel/Dialog", "answer", "(I)V", jint(1)); }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Meeting m;
        Handed handed = c.hand(m);
        std::thread host(handed.hostCall);
        m.await(&Meeting::inCall);
        handed.letGo();  // the owner goes away while the host's call runs
        m.set(&Meeting::ownerLetGo);
        host.join();
        EXPECT_FALSE(m.destroyedDuringCall) << "the delegate was destroyed under its own call";
        EXPECT_EQ(m.heard, "a listener with state of its own");
        EXPECT_TRUE(m.destroyed) << "the delegate outlived its last owner";
    }
}

// Nothing is locked while a delegate runs: an answer may ask again, and a
// delegate may let go of itself in its own call, without waiting on itself.
class AskingAgain : public tavin::DialogConfirmDelegate {
public:
    void onConfirmClick(int pos) override {
        answers.push_back(pos);
        if (answers.size() == 1)
            tavin::Dialog::showConfirm("again", "m", this);
    }
    std::vector<int> answers;
};

class LettingGoOfItself : public tavin::AdBaseIntestitialAdaptorDelegate {
public:
    explicit LettingGoOfItself(bool& gone) : gone(gone) {}
    ~LettingGoOfItself() override { gone = true; }
    void onAdClosed() override { self.reset(); }
    std::shared_ptr<LettingGoOfItself> self;  // its only owner
    bool& gone;
};

// Runs step on a host thread; a step still stuck after ten seconds is a deadlock.
void OnHostThreadWithin10s(const std::function<void()>& step) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread host([step, done] {
        step();
        done->set_value();
    });
    if (finished.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "a host callback is stuck waiting on itself\n");
        std::abort();
    }
    host.join();
}

TEST_F(HostCallbackRaceTest, ADelegateMayAskAgainOrLetGoOfItselfInItsCall) {
    auto asking = std::make_shared<AskingAgain>();
    tavin::Dialog::showConfirm("t", "m", asking.get());
    OnHostThreadWithin10s([] { CallOnHostThread("jp/co/marlox/ondrel/Dialog", "answer", "(I)V", jint(1)); });
    OnHostThreadWithin10s([] { CallOnHostThread("jp/co/marlox/ondrel/Dialog", "answer", "(I)V", jint(0)); });
    EXPECT_EQ(asking->answers, (std::vector<int>{1, 0}));

    bool gone = false;
    auto letting = std::make_shared<LettingGoOfItself>(gone);
    letting->self = letting;
    const jint handle = tavin::AdCloseDelegate::hostHandleOf(letting.get());
    letting.reset();
    OnHostThreadWithin10s([handle] {
        CallOnHostThread("jp/co/marlox/ondrel/adaptors/AdAdMobAdaptor", "closeWith", "(II)V", jint(0),
                         handle);
    });
    EXPECT_TRUE(gone);
    EXPECT_EQ(tavin::AdCloseDelegate::findByHostHandle(handle), nullptr);
}

// A delegate that no shared_ptr owns could not be held for a call: the host
// is given no handle for it, and its owner hears why.
TEST_F(HostCallbackRaceTest, ADelegateOwnedByNoSharedPtrIsNotHandedToTheHost) {
    std::vector<std::string> logs;
    eng::setLogListener([&logs](const std::string&, const std::string& m) { logs.push_back(m); });
    bool gone = false;
    LettingGoOfItself onTheStack(gone);
    AskingAgain alsoOnTheStack;
    EXPECT_EQ(tavin::AdCloseDelegate::hostHandleOf(&onTheStack), 0);
    tavin::Dialog::showConfirm("t", "m", &alsoOnTheStack);
    jvmtest::callStatic("jp/co/marlox/ondrel/Dialog", "answer", "(I)V", jint(1));
    eng::setLogListener(nullptr);
    EXPECT_TRUE(alsoOnTheStack.answers.empty());
    const std::vector<std::string> expected = {
        "AdCloseDelegate: a delegate owned by no shared_ptr is not handed to the host",
        "Dialog: a delegate owned by no shared_ptr cannot hear the answer"};
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(logs.begin(), logs.end(), line), logs.end()) << line;
    }
}

}  // namespace
