// The one JVM of the JVM test binary, started by main.cpp before any test
// with the recording test host on its class path and the game library
// loaded into it (so JNI_OnLoad has run and the host's native methods
// resolve), plus helpers to read and steer the test host.
#pragma once
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

namespace jvmtest {

JavaVM* vm();
JNIEnv* env();  // the main thread's environment

// Lines the test host recorded ("Class.method|arg|arg"), oldest first.
std::vector<std::string> hostCalls();
// Forgets the recorded calls and puts every host answer back to its default.
void clearHost();

// Calls a static void method of a test host class ("jp/co/marlox/ondrel/HostRecord").
// Fails the current test if the method is missing or throws.
template <class... A>
void callStatic(const char* className, const char* method, const char* signature, A... args) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    jmethodID mid = cls ? e->GetStaticMethodID(cls, method, signature) : nullptr;
    if (mid != nullptr)
        e->CallStaticVoidMethod(cls, mid, args...);
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "Java call failed: " << className << "." << method << signature;
    } else if (mid == nullptr) {
        ADD_FAILURE() << "Java method missing: " << className << "." << method << signature;
    }
    if (cls)
        e->DeleteLocalRef(cls);
}

// A HostRecord setter taking one Java string, e.g. setHostString("setAppName", "x").
void setHostString(const char* setter, const std::string& utf8);

// Base for tests against the test host: a clean host before, no pending
// exception after.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { clearHost(); }
    void TearDown() override { EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception is pending"; }
};

}  // namespace jvmtest
