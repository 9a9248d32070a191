// One logged call of a static host method for the ad adaptors: "<who> in
// <method>(<arguments>)" before, "<who> out" after, the lookup, the Java
// strings and their release through the platform's JniStaticCall. A method
// the host lacks is skipped.
#pragma once
#include <string>

#include "eng/Log.h"
#include "platform/JniStaticCall.h"

namespace tavin {

class AdHostCall {
public:
    static constexpr const char* kAdMobClass = "jp/co/marlox/ondrel/adaptors/AdAdMobAdaptor";
    static constexpr const char* kIMobileClass = "jp/co/marlox/ondrel/adaptors/AdIMobileAdaptor";
    static constexpr const char* kAdcropsClass = "jp/co/marlox/ondrel/adaptors/AdAdcropsAdaptor";
    static constexpr const char* kAppliPromotionClass =
        "jp/co/marlox/ondrel/adaptors/AdAppliPromotionWallAdaptor";

    template <class... A>
    static void callVoid(const char* who, const char* className, const char* method, const char* signature,
                         const A&... args) {
        std::string text;
        (append(text, args), ...);
        eng::trace("%s in %s(%s)", who, method, text.c_str());
        JniStaticCall call(className, method, signature);
        call.callVoid(toJava(call, args)...);
        eng::trace("%s out", who);
    }

private:
    static jint toJava(JniStaticCall&, int value) { return static_cast<jint>(value); }
    static jfloat toJava(JniStaticCall&, float value) { return value; }
    static jstring toJava(JniStaticCall& call, const std::string& text) { return call.string(text); }
    static void append(std::string& text, int value);
    static void append(std::string& text, float value);
    static void append(std::string& text, const std::string& value);
};

}  // namespace tavin
