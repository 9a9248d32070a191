// The native wrappers against the recording test host in a real JVM: what
// reaches Java, what comes back, what a missing method does, and the host's
// calls into the library.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JvmFixture.h"
#include "eng/JniHelper.h"
#include "eng/Log.h"
#include "platform/Dialog.h"
#include "platform/DialogConfirmDelegate.h"
#include "platform/HostBridge.h"
#include "platform/JniStaticCall.h"
#include "platform/LocalNotification.h"
#include "platform/UtilImpl.h"

using jvmtest::hostCalls;

namespace {

// JNI names classes with slashes, not dots. The static setters of this one load the answers that
// the recording host gives back, so a test calls them before the wrapper it checks.
const char* const kRecord = "jp/co/marlox/ondrel/HostRecord";
const char* const kActivity = "jp/co/marlox/ondrel/TavinMainActivity";
const char* const kHostDialog = "jp/co/marlox/ondrel/Dialog";
// Three bytes long; the tail check in the invalid-bytes test steps by that size.
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Collects the engine's log lines while alive.
class LogLines {
public:
    // The listener captures this object's address, so a LogLines must stay where it was built.
    // Copying or moving one would leave the listener writing to the first object.
    LogLines() {
        eng::setLogListener([this](const std::string&, const std::string& m) { lines.push_back(m); });
    }
    // Clears the listener instead of restoring an earlier one, so two of these must not be alive
    // together.
    ~LogLines() { eng::setLogListener(nullptr); }
    bool has(const std::string& line) const { return count(line) > 0; }
    // rfind with position 0 can only match at the start, so this counts lines that begin with the
    // text. has() builds on it and is a prefix test too: "UtilImpl::execTweet out" would also
    // match a line that goes on after "out".
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

// Keeps the answers in order of arrival, so a test can tell one delivery from two and not just
// whether any came.
class RecordingDelegate : public tavin::DialogConfirmDelegate {
public:
    void onConfirmClick(int pos) override { answers.push_back(pos); }
    std::vector<int> answers;
};

// One row of the wrapper table: a label for failures, the native call to make, and the record it
// must leave, written as "Class.method" with each argument after a bar.
struct WrapperCase {
    const char* name;
    std::function<void()> call;
    const char* expected;
};

using HostBridgeTest = jvmtest::HostTest;

}  // namespace

TEST_F(HostBridgeTest, JniOnLoadKeptTheVm) {
    EXPECT_EQ(eng::JniHelper::getJavaVM(), jvmtest::vm());
}

TEST_F(HostBridgeTest, EachWrapperSendsOneCallWithItsArguments) {
    using tavin::UtilImpl;
    // Declared before the table because several of its lambdas capture these by reference. The
    // Japanese text also has to come through Java and back unchanged.
    const std::string m = "思い出を探しにいこう！", u = "https://example.com/yomise", i = "/tmp/shot.png";
    const WrapperCase cases[] = {
        {"showucjl", [] { showucjl(); }, "TavinMainActivity.showucjl"},
        {"showucsp", [] { showucsp(); }, "TavinMainActivity.showucsp"},
        {"doquit", [] { doquit(); }, "TavinMainActivity.doquit"},
        {"showucbanner", [] { showucbanner(); }, "TavinMainActivity.showucbanner"},
        {"isEnableUseNetwork", [] { UtilImpl::isEnableUseNetwork(); }, "UtilImpl.isEnableUseNetwork"},
        {"isInstalled", [] { UtilImpl::isInstalled("jp.example.app"); },
         "UtilImpl.isInstalled|jp.example.app"},
        {"execByUrl", [&] { UtilImpl::execByUrl(u); }, "UtilImpl.execByURL|https://example.com/yomise"},
        {"execTweet", [&] { UtilImpl::execTweet(m, u); },
         "UtilImpl.execTweet|思い出を探しにいこう！|https://example.com/yomise"},
        {"execFacebook", [] { UtilImpl::execFacebook("m", "u"); }, "UtilImpl.execFacebook|m|u"},
        {"execLine", [] { UtilImpl::execLine("m", "u"); }, "UtilImpl.execLine|m|u"},
        {"execKakaotalk", [] { UtilImpl::execKakaotalk("m", "u"); }, "UtilImpl.execKakaotalk|m|u"},
        {"execWeibo", [] { UtilImpl::execWeibo("m", "u"); }, "UtilImpl.execWeibo|m|u"},
        {"execWechat", [] { UtilImpl::execWechat("m", "u"); }, "UtilImpl.execWechat|m|u"},
        {"execTweetWithImage", [&] { UtilImpl::execTweetWithImage("m", "u", i); },
         "UtilImpl.execTweetWithImage|m|u|/tmp/shot.png"},
        {"execFacebookWithImage", [&] { UtilImpl::execFacebookWithImage("m", "u", i); },
         "UtilImpl.execFacebookWithImage|m|u|/tmp/shot.png"},
        {"execLineWithImage", [&] { UtilImpl::execLineWithImage("m", "u", i); },
         "UtilImpl.execLineWithImage|m|u|/tmp/shot.png"},
        {"execKakaotalkWithImage", [&] { UtilImpl::execKakaotalkWithImage("m", "u", i); },
         "UtilImpl.execKakaotalkWithImage|m|u|/tmp/shot.png"},
        {"execWeiboWithImage", [&] { UtilImpl::execWeiboWithImage("m", "u", i); },
         "UtilImpl.execWeiboWithImage|m|u|/tmp/shot.png"},
        {"execWechatWithImage", [&] { UtilImpl::execWechatWithImage("m", "u", i); },
         "UtilImpl.execWechatWithImage|m|u|/tmp/shot.png"},
        {"getAdBannerHeight", [] { UtilImpl::getAdBannerHeight(); }, "UtilImpl.getAdBannerHeight"},
        {"getAdIconHeight", [] { UtilImpl::getAdIconHeight(); }, "UtilImpl.getAdIconHeight"},
        {"getAppName",
         [] {
             // The name comes back through a reference parameter, so the call needs a string to
             // write into; only the recorded request matters here.
             std::string s;
             UtilImpl::getAppName(s);
         },
         "UtilImpl.getAppName"},
        {"removeFile", [&] { UtilImpl::removeFile(i); }, "UtilImpl.removeFile|/tmp/shot.png"},
        {"showProgress", [] { tavin::Dialog::showProgress(); }, "Dialog.showProgress"},
        {"hideProgress", [] { tavin::Dialog::hideProgress(); }, "Dialog.hideProgress"},
        {"showConfirm", [] { tavin::Dialog::showConfirm("t", "m", nullptr); }, "Dialog.showConfirm|t|m"},
        {"notification show", [] { LocalNotification::show("また来てね", 600, 4); },
         "LocalNotification.showLocalNotification|また来てね|600|4"},
        {"notification cancel", [] { LocalNotification::cancel(4); },
         "LocalNotification.cancelLocalNotification|4"},
    };
    for (const WrapperCase& c : cases) {
        // The record must start empty for each row, or the comparison below would also see the
        // calls of the rows before.
        jvmtest::clearHost();
        c.call();
        // Comparing the whole list catches a missing call, a second call and a wrong or reordered
        // argument alike.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{c.expected}) << c.name;
        // A Java exception left pending makes most further JNI calls invalid, so it would spoil
        // the rows that follow.
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck()) << c.name;
    }
}

TEST_F(HostBridgeTest, WrappersLogEntryWithArgumentsAndExit) {
    LogLines log;
    tavin::UtilImpl::execTweet("hello", "https://example.com");
    // A height other than the default 0 shows that the exit line carries the host's answer.
    jvmtest::callStatic(kRecord, "setIconHeight", "(I)V", static_cast<jint>(96));
    tavin::UtilImpl::getAdIconHeight();
    EXPECT_TRUE(log.has("UtilImpl::execTweet in message=hello url=https://example.com"));
    EXPECT_TRUE(log.has("UtilImpl::execTweet out"));
    EXPECT_TRUE(log.has("UtilImpl::getAdIconHeight out ret=96"));
}

TEST_F(HostBridgeTest, HostAnswersReachTheGame) {
    jvmtest::callStatic(kRecord, "setBannerHeight", "(I)V", static_cast<jint>(150));
    jvmtest::callStatic(kRecord, "setIconHeight", "(I)V", static_cast<jint>(96));
    jvmtest::callStatic(kRecord, "setNetwork", "(Z)V", static_cast<jboolean>(JNI_TRUE));
    jvmtest::callStatic(kRecord, "setInstalled", "(Z)V", static_cast<jboolean>(JNI_TRUE));
    jvmtest::setHostString("setAppName", "Yomise Night");
    // Starts with other text so that a wrapper that leaves its argument untouched is noticed.
    std::string name = "stale";
    tavin::UtilImpl::getAppName(name);
    EXPECT_EQ(tavin::UtilImpl::getAdBannerHeight(), 150);
    EXPECT_EQ(tavin::UtilImpl::getAdIconHeight(), 96);
    EXPECT_TRUE(tavin::UtilImpl::isEnableUseNetwork());
    EXPECT_TRUE(tavin::UtilImpl::isInstalled("x"));
    EXPECT_EQ(name, "Yomise Night");

    jvmtest::clearHost();  // the defaults: nothing, false, the empty text
    // The string still holds "Yomise Night" here, so an empty answer has to overwrite it, not be
    // skipped.
    tavin::UtilImpl::getAppName(name);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(tavin::UtilImpl::isEnableUseNetwork());
    EXPECT_EQ(tavin::UtilImpl::getAdBannerHeight(), 0);
}

// Texts from the strings file are bytes. Whatever they hold, the VM receives
// a valid string: bad bytes become U+FFFD and the good text around survives.
TEST_F(HostBridgeTest, InvalidBytesReachJavaAsReplacementCharacters) {
    // The literal is split because a hex escape takes every hex digit after it, and "b" is one.
    // 0xFF never occurs in UTF-8; E3 81 is the start of a three-byte character with its last byte
    // cut off.
    tavin::UtilImpl::execTweet(
        "a\xFF"
        "b",
        "x\xE3\x81");
    std::vector<std::string> calls = hostCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("UtilImpl.execTweet|a" + kReplacement + "b|x" + kReplacement, 0), 0u)
        << calls[0];
    // Decoders differ on whether a cut-off sequence gives one U+FFFD or one for each byte. The
    // check above requires at least one after the "x"; this loop accepts more, but nothing else.
    std::string tail = calls[0].substr(std::string("UtilImpl.execTweet|a" + kReplacement + "b|x").size());
    for (size_t k = 0; k < tail.size(); k += kReplacement.size()) EXPECT_EQ(tail.substr(k, 3), kReplacement);
}

// Lookup goes by name and signature together, so a method can be missing in three ways: no such
// name, no such class, or a known name asked for with another return type, as with "()J" below.
TEST_F(HostBridgeTest, MissingHostMethodsLogAndYieldNothing) {
    LogLines log;
    EXPECT_FALSE(HostBridge::CallStaticVoid(kActivity, "noSuchRequest"));
    EXPECT_TRUE(log.has("C++ call java noSuchRequest faild!"));
    // A failed JNI lookup raises a Java error; the bridge must clear it before it returns.
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());

    EXPECT_FALSE(HostBridge::CallStaticVoid("jp/co/marlox/ondrel/NoSuchActivity", "showucjl"));
    EXPECT_TRUE(log.has("C++ call java showucjl faild!"));
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());

    // The value-returning wrappers share this path: a missing method is 0, false, "".
    EXPECT_EQ(JniStaticCall("jp/co/marlox/ondrel/UtilImpl", "getAdBannerHeight", "()J").callInt(), 0);
    EXPECT_FALSE(JniStaticCall("jp/co/marlox/ondrel/UtilImpl", "isNetworkFast", "()Z").callBool());
    EXPECT_EQ(
        JniStaticCall("jp/co/marlox/ondrel/NoSuchUtil", "getAppName", "()Ljava/lang/String;").callString(),
        "");
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(HostBridgeTest, CallCFromAHostThreadIsSeenByThePollingGame) {
    // Clears any earlier report, which would otherwise end the wait at once.
    setanumnnn();
    jvmtest::callStatic(kActivity, "callCFromThread", "(I)V", static_cast<jint>(HOST_REWARD_WATCHED));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The report comes from another thread at an unknown moment. The deadline turns a lost report
    // into a failure, not a hang.
    while (returnjili() != HOST_REWARD_WATCHED && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(returnjili(), HOST_REWARD_WATCHED);
    // Reading does not use up the report: it stays until this reset.
    setanumnnn();
    EXPECT_EQ(returnjili(), HOST_REWARD_NONE);
}

TEST_F(HostBridgeTest, ConfirmAnswerReachesItsDelegateOnce) {
    auto delegate = std::make_shared<RecordingDelegate>();
    tavin::Dialog::showConfirm("終了", "終了しますか？", delegate.get());
    // Passes only the position; the delegate is the one given to showConfirm.
    jvmtest::callStatic(kHostDialog, "answer", "(I)V", static_cast<jint>(1));
    EXPECT_EQ(delegate->answers, std::vector<int>{1});
    jvmtest::callStatic(kHostDialog, "answer", "(I)V", static_cast<jint>(0));  // a repeated answer
    EXPECT_EQ(delegate->answers, std::vector<int>{1});
}

TEST_F(HostBridgeTest, AnswersForGoneOrUnknownDelegatesAreDropped) {
    LogLines log;
    {
        // The delegate dies at the end of this block, before the host answers, so the answer
        // arrives for an object that no longer exists.
        auto gone = std::make_shared<RecordingDelegate>();
        tavin::Dialog::showConfirm("t", "m", gone.get());
    }
    jvmtest::callStatic(kHostDialog, "answer", "(I)V", static_cast<jint>(1));
    // Position, self and delegate in that order; this delegate value was never registered. The log
    // shows 7 padded to eight hex digits.
    jvmtest::callStatic(kHostDialog, "answerWith", "(III)V", static_cast<jint>(0), static_cast<jint>(7),
                        static_cast<jint>(0x7fff1234));
    EXPECT_TRUE(
        log.has("Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener in pos=0 self=0x00000007 "
                "delegate=0x7fff1234"));
    EXPECT_TRUE(log.has("Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener out"));
    // One for the destroyed delegate and one for the made-up value.
    EXPECT_EQ(log.count("Dialog: answer for an unknown delegate ignored"), 2);
}
