// The JVM test binary: one JVM for all tests, with the recording test host
// on the class path ($YOMISE_JAVA_OUT/testhost) and the game library loaded
// by Java's System.load, as a host loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "JvmFixture.h"
#include "platform/AppStartup.h"

namespace {
JavaVM* theVm = nullptr;

JavaVM* StartJvm(const char* javaOut) {
    std::string classPath = std::string("-Djava.class.path=") + javaOut + "/testhost";
    std::string reduceSignals = "-Xrs";
    JavaVMOption options[2] = {{&classPath[0], nullptr}, {&reduceSignals[0], nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    return vm;
}

// TavinMainActivity.loadLibrary(<the game library>): System.load from a host
// class, so the host's native methods bind to the library, and JNI_OnLoad runs.
bool LoadGameLibrary(JNIEnv* env) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&yomise_app_init), &info) == 0 || info.dli_fname == nullptr)
        return false;
    jclass activity = env->FindClass("jp/co/marlox/ondrel/TavinMainActivity");
    jmethodID load =
        activity ? env->GetStaticMethodID(activity, "loadLibrary", "(Ljava/lang/String;)V") : nullptr;
    jstring path = env->NewStringUTF(info.dli_fname);
    if (load != nullptr)
        env->CallStaticVoidMethod(activity, load, path);
    bool ok = load != nullptr && !env->ExceptionCheck();
    if (env->ExceptionCheck())
        env->ExceptionDescribe();
    env->ExceptionClear();
    env->DeleteLocalRef(path);
    if (activity)
        env->DeleteLocalRef(activity);
    return ok;
}
}  // namespace

namespace jvmtest {
JavaVM* vm() {
    return theVm;
}
}  // namespace jvmtest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists names: no JVM needed for that.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const char* javaOut = std::getenv("YOMISE_JAVA_OUT");
    if (javaOut == nullptr) {
        std::fprintf(stderr,
                     "jvm_tests: YOMISE_JAVA_OUT (the folder of the compiled Java hosts) is not set\n");
        return 1;
    }
    theVm = StartJvm(javaOut);
    if (theVm == nullptr) {
        std::fprintf(stderr, "jvm_tests: the JVM did not start\n");
        return 1;
    }
    if (!LoadGameLibrary(jvmtest::env())) {
        std::fprintf(stderr, "jvm_tests: the game library did not load into the JVM\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
