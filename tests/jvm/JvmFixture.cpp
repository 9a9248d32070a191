// Reading and steering the recording test host.
#include "JvmFixture.h"

#include "eng/JniHelper.h"

namespace jvmtest {

namespace {
// Reads and drives one Java class through its static methods, using the calling thread's JNI
// environment and reporting Java exceptions as test failures.
const char* const kRecord = "jp/co/marlox/ondrel/HostRecord";
}

// GetEnv leaves e null on a thread that is not attached to the JVM, so the helpers work only from
// an attached one.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    return e;
}

std::vector<std::string> hostCalls() {
    JNIEnv* e = env();
    std::vector<std::string> lines;
    jclass cls = e->FindClass(kRecord);
    jmethodID mid = cls ? e->GetStaticMethodID(cls, "callArray", "()[Ljava/lang/String;") : nullptr;
    auto array = mid ? static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, mid)) : nullptr;
    jsize n = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        lines.push_back(eng::JniHelper::jstringToString(e, s));
        if (s)
            e->DeleteLocalRef(s);
    }
    if (array)
        e->DeleteLocalRef(array);
    if (cls)
        e->DeleteLocalRef(cls);
    // A failed lookup or a throwing call leaves its exception pending and n at 0, so this one
    // check covers the steps above; the caller then gets an empty list and a failed test.
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "reading the host record failed";
    }
    return lines;
}

void clearHost() {
    callStatic(kRecord, "clear", "()V");
}

void setHostString(const char* setter, const std::string& utf8) {
    JNIEnv* e = env();
    jstring s = e->NewStringUTF(utf8.c_str());  // test texts are plain ASCII
    callStatic(kRecord, setter, "(Ljava/lang/String;)V", s);
    e->DeleteLocalRef(s);
}

}  // namespace jvmtest
