// The process's JavaVM, per-thread environments, static method lookup and
// the string conversions between native bytes and Java's UTF-16. Strings
// never pass through the VM's modified UTF-8: bad bytes would abort it, and
// it writes U+0000 and supplementary characters differently from real UTF-8.
#include "eng/JniHelper.h"

#include <cstdint>
#include <vector>

#include "eng/Log.h"
#include "eng/Utf8.h"

namespace eng {

namespace {

JavaVM* g_vm = nullptr;
const jchar kReplacement = 0xFFFD;

// Detaches, at thread exit, a thread that getEnv attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local ThreadAttachment t_attachment;

// Allowed range of the second byte for a lead byte; false for bytes that
// never start a sequence (continuations, C0/C1 overlongs, F5..FF).
bool sequenceShape(unsigned char lead, int& length, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lo = lead == 0xE0 ? 0xA0 : 0x80;  // E0 80..9F are overlong
        hi = lead == 0xED ? 0x9F : 0xBF;  // ED A0..BF are surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lo = lead == 0xF0 ? 0x90 : 0x80;  // F0 80..8F are overlong
        hi = lead == 0xF4 ? 0x8F : 0xBF;  // beyond U+10FFFF
    } else {
        return false;
    }
    return true;
}

void appendUtf16(std::vector<jchar>& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<jchar>(cp));
    }
}

// Decodes one sequence at s[i]; an invalid or cut-off one yields U+FFFD and
// consumes only its valid prefix (at least one byte), so the next byte gets
// its own chance to start a character.
size_t decodeOne(const std::string& s, size_t i, std::vector<jchar>& out) {
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        out.push_back(lead);
        return 1;
    }
    int length = 0;
    unsigned char lo = 0, hi = 0;
    if (!sequenceShape(lead, length, lo, hi)) {
        out.push_back(kReplacement);
        return 1;
    }
    uint32_t cp = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if (i + k >= s.size()) {
            out.push_back(kReplacement);
            return static_cast<size_t>(k);
        }
        auto c = static_cast<unsigned char>(s[i + k]);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
            out.push_back(kReplacement);
            return static_cast<size_t>(k);
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    appendUtf16(out, cp);
    return static_cast<size_t>(length);
}

bool isHigh(jchar c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(jchar c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm;
}

JNIEnv* JniHelper::getEnv() {
    if (!g_vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint rc = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) {
        return env;
    }
    if (rc != JNI_EDETACHED || g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniHelper: cannot get the Java environment of this thread");
        return nullptr;
    }
    t_attachment.vm = g_vm;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) {
        trace("JniHelper: no Java VM for %s.%s%s", className, methodName, signature);
        return false;
    }
    jclass cls = env->FindClass(className);
    jmethodID mid = cls ? env->GetStaticMethodID(cls, methodName, signature) : nullptr;
    if (!mid) {
        // The NoClassDefFoundError / NoSuchMethodError must not stay pending.
        env->ExceptionClear();
        if (cls) {
            env->DeleteLocalRef(cls);
        }
        log("JniHelper: class or method not found: %s.%s%s", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = mid;
    return true;
}

jstring JniHelper::newStringFromBytes(JNIEnv* env, const std::string& bytes) {
    if (!env) {
        return nullptr;
    }
    std::vector<jchar> utf16;
    utf16.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        i += decodeOne(bytes, i, utf16);
    }
    jstring result = env->NewString(utf16.data(), static_cast<jsize>(utf16.size()));
    clearException(env);
    return result;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring str) {
    if (!env || !str) {
        return "";
    }
    jsize n = env->GetStringLength(str);
    std::vector<jchar> utf16(static_cast<size_t>(n));
    env->GetStringRegion(str, 0, n, utf16.data());
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        jchar c = utf16[i];
        if (isHigh(c) && i + 1 < utf16.size() && isLow(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((c - 0xD800u) << 10) + (utf16[i + 1] - 0xDC00u));
            ++i;
        } else {
            // A lone surrogate has no UTF-8 form.
            appendUtf8(out, isHigh(c) || isLow(c) ? kReplacement : c);
        }
    }
    return out;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) {
        return false;
    }
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "(unknown)";
    jclass cls = env->GetObjectClass(error);
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    auto message = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (message) {
        text = jstringToString(env, message);
        env->DeleteLocalRef(message);
    }
    if (cls) {
        env->DeleteLocalRef(cls);
    }
    env->DeleteLocalRef(error);
    log("JniHelper: Java exception cleared: %s", text.c_str());
    return true;
}

}  // namespace eng
