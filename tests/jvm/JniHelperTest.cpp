// The JNI helper against a real JVM: byte-to-string conversion of invalid
// UTF-8, the way back to real UTF-8, method lookup failures and environments
// of other threads.
#include <gtest/gtest.h>

#include <thread>

#include "JvmFixture.h"
#include "eng/JniHelper.h"
#include "eng/Log.h"

using eng::JniHelper;

namespace {

// Checks the helper directly, with hand-made strings and the JDK's own java/lang/System, so no
// host class takes part. The string tests are tables: bytes go in and UTF-16 units are compared,
// or the reverse. This function reads the units with plain JNI, so the first direction is not
// judged by the helper's own way back. The tests share a fixture that hands the helper its VM,
// collects log lines from SetUp on, and requires in TearDown that no Java exception is left
// pending.
std::u16string javaChars(JNIEnv* e, jstring s) {
    std::u16string out(static_cast<size_t>(e->GetStringLength(s)), u'\0');
    // The length is explicit, so embedded zeros survive. For an empty string &out[0] is the
    // terminator and nothing is copied.
    e->GetStringRegion(s, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(&out[0]));
    return out;
}

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a test asks the helper for an environment, since this fixture does not
        // build on jvmtest::HostTest.
        JniHelper::setJavaVM(jvmtest::vm());
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logged.push_back(m); });
    }
    void TearDown() override {
        // The listener captures the fixture, so it is removed before the fixture is destroyed.
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
    }
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(JniHelperTest, BytesBecomeJavaStringsWithReplacementForEveryBadSequence) {
    const char16_t R = u'\uFFFD';
    // A cut-off but so far valid sequence gives one replacement: E2 82 before b becomes a single
    // U+FFFD. A byte that cannot continue the sequence ends it at once: after E0, 80 is not
    // allowed, so E0, 80 and AF are each replaced, giving three. F4 90 fails the same way, because
    // 90 would lead past U+10FFFF.
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string chars;
    } cases[] = {
        {"ascii", "abc", u"abc"},
        {"lone 0xFF",
         "a\xFF"
         "b",
         {u'a', R, u'b'}},
        {"lone continuation", "\x80", {R}},
        {"truncated 3-byte, then ASCII",
         "a\xE2\x82"
         "b",
         {u'a', R, u'b'}},
        {"truncated 3-byte at the end", "\xE2\x82", {R}},
        {"truncated 4-byte before a valid one", "\xF0\x9F\xE7\xA5\xAD", {R, u'\u796D'}},
        {"overlong 2-byte slash", "\xC0\xAF", {R, R}},
        {"overlong 3-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong 4-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"surrogate code point", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"embedded NUL", std::string("x\0y", 3), std::u16string(u"x\0y", 3)},
        {"3-byte kanji", "\xE7\xA5\xAD", u"\u796D"},
        {"4-byte emoji", "\xF0\x9F\x8E\x86", u"\U0001F386"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"empty", "", u""},
    };
    JNIEnv* e = jvmtest::env();
    for (const Case& c : cases) {
        jstring s = JniHelper::newStringFromBytes(e, c.bytes);
        // Stops here on null, which javaChars would otherwise pass on to JNI.
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(javaChars(e, s), c.chars) << c.what;
        e->DeleteLocalRef(s);
    }
    // Replacing bad bytes is silent; none of the rows may log.
    EXPECT_TRUE(logged.empty());
}

TEST_F(JniHelperTest, JavaStringsBecomeRealUtf8) {
    JNIEnv* e = jvmtest::env();
    // U+1F386 is the surrogate pair D83C DF86 in UTF-16. The last two rows use one half each,
    // which has no UTF-8 form and becomes EF BF BD.
    struct Case {
        std::u16string chars;
        std::string utf8;
    } cases[] = {
        {std::u16string(u"x\0y", 3), std::string("x\0y", 3)},  // not the VM's C0 80
        {u"\U0001F386", "\xF0\x9F\x8E\x86"},                   // one 4-byte form, not two 3-byte halves
        {u"\u796D\u308A", "\xE7\xA5\xAD\xE3\x82\x8A"},
        {{char16_t(0xD83C), u'a'},
         "\xEF\xBF\xBD"
         "a"},                                 // lone high surrogate
        {{char16_t(0xDF86)}, "\xEF\xBF\xBD"},  // lone low surrogate
    };
    for (const Case& c : cases) {
        // Built with NewString and an explicit length, because it takes raw units: zeros and
        // unpaired surrogates get through unchanged.
        jstring s =
            e->NewString(reinterpret_cast<const jchar*>(c.chars.data()), static_cast<jsize>(c.chars.size()));
        EXPECT_EQ(JniHelper::jstringToString(e, s), c.utf8);
        e->DeleteLocalRef(s);
    }
    // A null reference reads as empty text, so callers cannot tell it from an empty Java string.
    EXPECT_EQ(JniHelper::jstringToString(e, nullptr), "");
}

TEST_F(JniHelperTest, MissingClassOrMethodLogsAndLeavesNoPendingException) {
    // The rows fail at different points: the class, the method name, and the signature alone,
    // since currentTimeMillis returns a long (J) and not an int (I).
    struct Case {
        const char* cls;
        const char* method;
        const char* sig;
        const char* line;
    } cases[] = {
        {"no/such/Clazz", "run", "()V", "JniHelper: class or method not found: no/such/Clazz.run()V"},
        {"java/lang/System", "noSuchMethod", "()V",
         "JniHelper: class or method not found: java/lang/System.noSuchMethod()V"},
        {"java/lang/System", "currentTimeMillis", "()I",
         "JniHelper: class or method not found: java/lang/System.currentTimeMillis()I"},
    };
    for (const Case& c : cases) {
        // Leaves just this row's line for the exact comparison below.
        logged.clear();
        eng::JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.cls, c.method, c.sig));
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck()) << c.cls << "." << c.method;
        EXPECT_EQ(logged, std::vector<std::string>{c.line});
    }
    eng::JniMethodInfo info;
    // The same method with the right signature is found, so the last row above failed on its
    // return type only.
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/System", "currentTimeMillis", "()J"));
    EXPECT_GT(info.env->CallStaticLongMethod(info.classID, info.methodID), 0);
    // On success the caller owns the class reference and has to delete it; the failed lookups
    // above leave nothing to release.
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(JniHelperTest, OtherThreadsGetAnAttachedEnvironment) {
    bool sameEnv = false, called = false;
    std::thread worker([&] {
        // A JNIEnv belongs to one thread, so the worker cannot borrow the main thread's. A new C++
        // thread is unknown to the VM until the helper attaches it, and a second request must give
        // the same pointer.
        JNIEnv* e = JniHelper::getEnv();
        sameEnv = e != nullptr && e == JniHelper::getEnv();
        eng::JniMethodInfo info;
        if (JniHelper::getStaticMethodInfo(info, "java/lang/System", "nanoTime", "()J")) {
            called = info.env->CallStaticLongMethod(info.classID, info.methodID) != 0;
            info.env->DeleteLocalRef(info.classID);
        }
    });
    // The flags are plain bools; joining first makes the worker's writes visible and keeps the
    // assertions on the main thread.
    worker.join();
    EXPECT_TRUE(sameEnv);
    EXPECT_TRUE(called);
    // An exception raised through the helper's own path is logged and cleared.
    JNIEnv* e = jvmtest::env();
    jclass cls = e->FindClass("no/such/Thing");
    EXPECT_EQ(cls, nullptr);
    // True means an exception was pending and has been cleared, so the second call finds none and
    // returns false.
    EXPECT_TRUE(JniHelper::clearException(e));
    EXPECT_FALSE(JniHelper::clearException(e));
    // One line in total: the worker's lookup and the second clearException logged nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no/such/Thing"), std::string::npos) << logged[0];
}
