// Keeps the process's JavaVM and looks up static Java methods for the
// native wrappers. Every failure is logged and leaves no pending exception.
#pragma once
#include <jni.h>

#include <string>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // local reference; the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread if needed;
    // nullptr when there is no VM.
    static JNIEnv* getEnv();
    // className uses slashes ("jp/co/example/Host"). False when the class or
    // method cannot be found (logged, exception cleared).
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // Makes a Java string from arbitrary bytes: valid UTF-8 is kept, every
    // invalid byte becomes U+FFFD, so the VM never sees bad modified UTF-8.
    static jstring newStringFromBytes(JNIEnv* env, const std::string& bytes);
    // Java string to UTF-8 bytes; "" for null.
    static std::string jstringToString(JNIEnv* env, jstring str);
    // Clears and logs a pending exception; true if there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace eng
