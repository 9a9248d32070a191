// One call of a static Java host method: the lookup through the engine's JNI
// helper, Java strings made from arbitrary bytes, and the release of every
// local reference when the call object goes out of scope. A failed lookup
// makes every call a no-op that yields 0, false or the empty text; an
// exception thrown by the host is logged and cleared.
#pragma once
#include <jni.h>

#include <string>
#include <vector>

#include "eng/JniHelper.h"

class JniStaticCall {
public:
    JniStaticCall(const char* className, const char* method, const char* signature);
    ~JniStaticCall();
    JniStaticCall(const JniStaticCall&) = delete;
    JniStaticCall& operator=(const JniStaticCall&) = delete;

    bool isValid() const { return info_.methodID != nullptr; }
    // Texts come from the strings file or the player: they are bytes, never
    // trusted to be valid modified UTF-8, so they always go through the helper.
    jstring string(const std::string& bytes);

    template <class... A>
    void callVoid(A... args) {
        if (!isValid())
            return;
        info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
        eng::JniHelper::clearException(info_.env);
    }
    template <class... A>
    int callInt(A... args) {
        if (!isValid())
            return 0;
        jint ret = info_.env->CallStaticIntMethod(info_.classID, info_.methodID, args...);
        return eng::JniHelper::clearException(info_.env) ? 0 : ret;
    }
    template <class... A>
    bool callBool(A... args) {
        if (!isValid())
            return false;
        jboolean ret = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID, args...);
        return eng::JniHelper::clearException(info_.env) ? false : ret == JNI_TRUE;
    }
    template <class... A>
    std::string callString(A... args) {
        if (!isValid())
            return std::string();
        jobject ret = info_.env->CallStaticObjectMethod(info_.classID, info_.methodID, args...);
        return takeString(ret);
    }

private:
    std::string takeString(jobject ret);

    eng::JniMethodInfo info_;
    std::vector<jstring> strings_;  // local references made for this call
};
