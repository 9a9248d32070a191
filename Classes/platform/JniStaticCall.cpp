// Lookup and clean-up of one static host call.
#include "platform/JniStaticCall.h"

// Holds one host call from lookup to release: the constructor fills info_, string() makes and
// records the text arguments, and the destructor frees them with the class reference. A failed
// lookup resets info_, so nothing half-filled is left for isValid() or the destructor to act on.
JniStaticCall::JniStaticCall(const char* className, const char* method, const char* signature) {
    if (!eng::JniHelper::getStaticMethodInfo(info_, className, method, signature)) {
        info_ = eng::JniMethodInfo();
    }
}

JniStaticCall::~JniStaticCall() {
    if (info_.env == nullptr)
        return;
    for (jstring s : strings_) {
        if (s != nullptr)
            info_.env->DeleteLocalRef(s);
    }
    if (info_.classID != nullptr)
        info_.env->DeleteLocalRef(info_.classID);
}

jstring JniStaticCall::string(const std::string& bytes) {
    if (!isValid())
        return nullptr;
    jstring s = eng::JniHelper::newStringFromBytes(info_.env, bytes);
    strings_.push_back(s);
    return s;
}

std::string JniStaticCall::takeString(jobject ret) {
    // The exception check comes first because JNI forbids most calls while one is pending, and ret
    // means nothing then.
    if (eng::JniHelper::clearException(info_.env) || ret == nullptr)
        return std::string();
    std::string text = eng::JniHelper::jstringToString(info_.env, static_cast<jstring>(ret));
    info_.env->DeleteLocalRef(ret);
    return text;
}
