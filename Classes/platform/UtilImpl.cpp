// The utility wrappers: one shared body per signature, so that every share
// service is the same lookup, conversion, call and clean-up.
#include "platform/UtilImpl.h"

#include "eng/Log.h"
#include "platform/JniStaticCall.h"

namespace {
// Passes requests to static methods of one Java class and brings back plain C++ values. The public
// share functions only choose a Java method name and hand their texts to share or shareWithImage;
// the two ad heights go through heightOf in the same way. No state is kept here between calls.
// Names and signatures in the literals must match the Java class, since a mismatch shows only at
// run time, as a call that does nothing.
const char* const kClass = "jp/co/marlox/ondrel/UtilImpl";
// Two strings in, nothing out. A method name given to share needs exactly this Java signature,
// because the lookup matches both together.
const char* const kShareSig = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kShareImageSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
}  // namespace

namespace tavin {

bool UtilImpl::isEnableUseNetwork() {
    eng::trace("UtilImpl::isEnableUseNetwork in");
    // False also stands for a failed lookup or a Java exception, so callers cannot tell these from
    // the host's own no.
    bool ret = JniStaticCall(kClass, "isEnableUseNetwork", "()Z").callBool();
    eng::trace("UtilImpl::isEnableUseNetwork out ret=%d", ret ? 1 : 0);
    return ret;
}

bool UtilImpl::isInstalled(const std::string& appid) {
    eng::trace("UtilImpl::isInstalled in appid=%s", appid.c_str());
    // A named object, not a temporary as in isEnableUseNetwork: the same one must make the Java
    // string and take the call, and it holds the string's local reference until the function
    // returns.
    JniStaticCall call(kClass, "isInstalled", "(Ljava/lang/String;)Z");
    bool ret = call.callBool(call.string(appid));
    eng::trace("UtilImpl::isInstalled out ret=%d", ret ? 1 : 0);
    return ret;
}

void UtilImpl::execByUrl(const std::string& url) {
    eng::trace("UtilImpl::execByUrl in url=%s", url.c_str());
    // The Java name ends in capital URL, unlike this function's. JNI lookups are case-sensitive,
    // so the spellings must stay different.
    JniStaticCall call(kClass, "execByURL", "(Ljava/lang/String;)V");
    call.callVoid(call.string(url));
    eng::trace("UtilImpl::execByUrl out");
}

// The method text is both the Java name looked up and the name in the log: execTweet arrives here
// as "execTweet" and is traced as UtilImpl::execTweet.
void UtilImpl::share(const char* method, const std::string& message, const std::string& url) {
    eng::trace("UtilImpl::%s in message=%s url=%s", method, message.c_str(), url.c_str());
    JniStaticCall call(kClass, method, kShareSig);
    call.callVoid(call.string(message), call.string(url));
    eng::trace("UtilImpl::%s out", method);
}

void UtilImpl::shareWithImage(const char* method, const std::string& message, const std::string& url,
                              const std::string& imagepath) {
    eng::trace("UtilImpl::%s in message=%s url=%s imagepath=%s", method, message.c_str(), url.c_str(),
               imagepath.c_str());
    JniStaticCall call(kClass, method, kShareImageSig);
    call.callVoid(call.string(message), call.string(url), call.string(imagepath));
    eng::trace("UtilImpl::%s out", method);
}

void UtilImpl::execTweet(const std::string& m, const std::string& u) {
    share("execTweet", m, u);
}
void UtilImpl::execFacebook(const std::string& m, const std::string& u) {
    share("execFacebook", m, u);
}
void UtilImpl::execLine(const std::string& m, const std::string& u) {
    share("execLine", m, u);
}
void UtilImpl::execKakaotalk(const std::string& m, const std::string& u) {
    share("execKakaotalk", m, u);
}
void UtilImpl::execWeibo(const std::string& m, const std::string& u) {
    share("execWeibo", m, u);
}
void UtilImpl::execWechat(const std::string& m, const std::string& u) {
    share("execWechat", m, u);
}

void UtilImpl::execTweetWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execTweetWithImage", m, u, i);
}
void UtilImpl::execFacebookWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execFacebookWithImage", m, u, i);
}
void UtilImpl::execLineWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execLineWithImage", m, u, i);
}
void UtilImpl::execKakaotalkWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execKakaotalkWithImage", m, u, i);
}
void UtilImpl::execWeiboWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execWeiboWithImage", m, u, i);
}
void UtilImpl::execWechatWithImage(const std::string& m, const std::string& u, const std::string& i) {
    shareWithImage("execWechatWithImage", m, u, i);
}

// A result of 0 can be a real height or a failed call.
int UtilImpl::heightOf(const char* method) {
    eng::trace("UtilImpl::%s in", method);
    int ret = JniStaticCall(kClass, method, "()I").callInt();
    eng::trace("UtilImpl::%s out ret=%d", method, ret);
    return ret;
}

int UtilImpl::getAdBannerHeight() {
    return heightOf("getAdBannerHeight");
}
int UtilImpl::getAdIconHeight() {
    return heightOf("getAdIconHeight");
}

void UtilImpl::getAppName(std::string& name) {
    eng::trace("UtilImpl::getAppName in");
    // Assigned in every case: after a failed lookup the caller's old text is replaced by an empty
    // one.
    name = JniStaticCall(kClass, "getAppName", "()Ljava/lang/String;").callString();
    eng::trace("UtilImpl::getAppName out ret=%s", name.c_str());
}

void UtilImpl::removeFile(const std::string& filename) {
    eng::trace("UtilImpl::removeFile in filename=%s", filename.c_str());
    JniStaticCall call(kClass, "removeFile", "(Ljava/lang/String;)V");
    // Nothing comes back and a Java exception is cleared, so the caller does not learn whether the
    // file was removed.
    call.callVoid(call.string(filename));
    eng::trace("UtilImpl::removeFile out");
}

}  // namespace tavin
