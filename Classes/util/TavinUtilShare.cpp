// tavin::Util: the share operations and the other host calls the share
// flow may use, each handed on to the host's utility class.
#include "platform/UtilImpl.h"
#include "util/TavinUtil.h"

namespace tavin {

// Both strings go to the host unchanged, empty ones included, and nothing comes back, so a caller
// cannot learn from this call whether the share went through.
void Util::execTweet(const std::string& m, const std::string& u) {
    UtilImpl::execTweet(m, u);
}
void Util::execFacebook(const std::string& m, const std::string& u) {
    UtilImpl::execFacebook(m, u);
}
void Util::execLine(const std::string& m, const std::string& u) {
    UtilImpl::execLine(m, u);
}
void Util::execKakaotalk(const std::string& m, const std::string& u) {
    UtilImpl::execKakaotalk(m, u);
}
void Util::execWeibo(const std::string& m, const std::string& u) {
    UtilImpl::execWeibo(m, u);
}
void Util::execWechat(const std::string& m, const std::string& u) {
    UtilImpl::execWechat(m, u);
}

// All three parameters have the same type, so a swapped argument still compiles; keep the order m,
// u, i here and in the host call.
void Util::execTweetWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execTweetWithImage(m, u, i);
}
void Util::execFacebookWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execFacebookWithImage(m, u, i);
}
void Util::execLineWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execLineWithImage(m, u, i);
}
void Util::execKakaotalkWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execKakaotalkWithImage(m, u, i);
}
void Util::execWeiboWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execWeiboWithImage(m, u, i);
}
void Util::execWechatWithImage(const std::string& m, const std::string& u, const std::string& i) {
    UtilImpl::execWechatWithImage(m, u, i);
}

// The name is passed on as given, with no folder put in front, and no result tells the caller
// whether a file was removed.
void Util::removeFile(const std::string& filename) {
    UtilImpl::removeFile(filename);
}
// The host is asked on every call and its answer returned directly; nothing is cached here.
bool Util::isInstalled(const std::string& appid) {
    return UtilImpl::isInstalled(appid);
}
// The string is neither parsed nor escaped on the way, so any encoding has to be done before the
// call.
void Util::execByUrl(const std::string& url) {
    UtilImpl::execByUrl(url);
}

}  // namespace tavin
