// SnsUtil: the targets by language and the share after a capture.
#include "util/SnsUtil.h"

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "util/TavinUtil.h"

namespace {

const char* const kTag = "SnsUtil";
// LINE and KakaoTalk get a short line of their own instead of the long
// message. It is written in Japanese only: in any other language they get
// the message Facebook and Twitter get, which is in the player's language.
const char* const kShortMessage = "思い出を探しにいこう！";

// One share button: its type and icon. The offer for a language is a run from the start of
// kTargets, so reordering the rows changes which targets a language gets.
struct Target {
    int type;
    const char* icon;
};
// In display order; Japanese offers the first three, Korean all four.
const Target kTargets[] = {
    {SnsUtil::FACEBOOK, "facebook.png"},
    {SnsUtil::TWITTER, "twitter.png"},
    {SnsUtil::LINE, "line.png"},
    {SnsUtil::KAKAOTALK, "kakaotalk.png"},
};

using Plain = void (*)(const std::string&, const std::string&);
using WithImage = void (*)(const std::string&, const std::string&, const std::string&);
struct Route {
    int type;
    bool shortLine;      // kShortMessage in Japanese, else tavin::Util::getSnsMessage()
    Plain plain;         // without a picture
    WithImage picture;   // with it
    const char* shared;  // logged once a picture has gone, or null
};
const Route kRoutes[] = {
    {SnsUtil::FACEBOOK, false, &tavin::Util::execFacebook, &tavin::Util::execFacebookWithImage, nullptr},
    {SnsUtil::TWITTER, false, &tavin::Util::execTweet, &tavin::Util::execTweetWithImage, "Tweet End"},
    {SnsUtil::LINE, true, &tavin::Util::execLine, &tavin::Util::execLineWithImage, nullptr},
    {SnsUtil::KAKAOTALK, true, &tavin::Util::execKakaotalk, &tavin::Util::execKakaotalkWithImage, nullptr},
};

// The result is used as an index limit into kTargets, so it must not exceed the number of rows
// there.
int TargetCount(int localizeType) {
    switch (localizeType) {
    case tavin::Util::JP: return 3;
    case tavin::Util::KR: return 4;
    case tavin::Util::CN:
    case tavin::Util::TW:
    case tavin::Util::US: return 0;
    default: eng::logTag(kTag, "language %d unknown: no share targets", localizeType); return 0;
    }
}

const Route* RouteOf(int type) {
    for (const Route& r : kRoutes) {
        if (r.type == type)
            return &r;
    }
    eng::logTag(kTag, "share target %d unknown: nothing shared", type);
    return nullptr;
}

std::string MessageOf(const Route& route) {
    if (route.shortLine && tavin::Util::getLoacalize() == tavin::Util::JP)
        return kShortMessage;
    return tavin::Util::getSnsMessage();
}

}  // namespace

SnsUtil* SnsUtil::getInstance() {
    // The language is read at the first call only. The strings must be loaded and the language
    // stored before that, as a later change does not alter the targets.
    static SnsUtil instance(tavin::Util::getLoacalize());
    return &instance;
}

SnsUtil::SnsUtil(int localizeType) {
    // Both lists grow together, so one index serves icon and type. For Japanese the loop takes
    // rows 0 to 2 and leaves KakaoTalk out; a count of 0 leaves both lists empty.
    for (int i = 0; i < TargetCount(localizeType); ++i) {
        iconNames.push_back(kTargets[i].icon);
        types.push_back(kTargets[i].type);
    }
}

bool SnsUtil::isValidIndex(int i) const {
    if (i >= 0 && i < getSnsSize())
        return true;
    eng::logTag(kTag, "target %d asked for, %d offered", i, getSnsSize());
    return false;
}

std::string SnsUtil::getSnsIconName(int i) const {
    return isValidIndex(i) ? iconNames[static_cast<size_t>(i)] : std::string();
}

int SnsUtil::getSnsType(int i) const {
    // No SnsType has the value -1, so passing it on to captureAndShare ends there with a log line.
    return isValidIndex(i) ? types[static_cast<size_t>(i)] : -1;
}

void SnsUtil::captureAndShare(int type) {
    // Checked before the capture, so an unknown type costs no screenshot and shows no progress
    // indicator.
    if (!RouteOf(type))
        return;
    std::string file = eng::FileUtils::getInstance()->getWritablePath() + captureFileName();
    // The type is captured by value because the callback normally runs later in the frame, after
    // this function has returned.
    tavin::Util::captureScreen([type](bool ok, const std::string& path) { shareCaptured(type, ok, path); },
                               file);
}

void SnsUtil::shareCaptured(int type, bool ok, const std::string& path) {
    const Route* route = RouteOf(type);
    if (!route)
        return;
    std::string message = MessageOf(*route);
    std::string link = tavin::Util::getPlatformCString("STORE_URL_IOS", "STORE_URL_ANDROID");
    if (!ok) {
        eng::log("Capture screen failed.");
        route->plain(message, link);
        return;
    }
    route->picture(message, link, path);
    if (route->shared)
        eng::trace("%s", route->shared);
    tavin::Util::removeFile(path);
}
