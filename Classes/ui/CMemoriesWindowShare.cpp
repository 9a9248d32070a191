// CMemoriesWindow: the share targets of the language and the share buttons'
// way out.
//
// The game's share table (SnsUtil), the screen capture and the host's share
// operations are being written alongside this window. Until they are in,
// the book keeps the same table of targets here and Share only says what it
// would send; both are the one place where the book meets sharing.
#include <string>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "ui/CMemoriesWindow.h"
#include "util/TavinUtil.h"

namespace {

struct ShareTarget {
    const char* icon;
    int type;
    const char* name;
};
// In display order; Japanese offers the first three, Korean all four.
// clang-format off
const ShareTarget kTargets[] = {
    {"facebook.png",  CMemoriesWindow::SNS_FACEBOOK,  "Facebook"},
    {"twitter.png",   CMemoriesWindow::SNS_TWITTER,   "Twitter"},
    {"line.png",      CMemoriesWindow::SNS_LINE,      "LINE"},
    {"kakaotalk.png", CMemoriesWindow::SNS_KAKAOTALK, "KakaoTalk"},
};
// clang-format on
const int kTargetCount = sizeof kTargets / sizeof kTargets[0];

const ShareTarget* TargetOfType(int type) {
    for (const ShareTarget& target : kTargets) {
        if (target.type == type)
            return &target;
    }
    return nullptr;
}

int TargetCount(int language) {
    if (language == tavin::Util::JP)
        return 3;
    return language == tavin::Util::KR ? kTargetCount : 0;
}

}  // namespace

void CMemoriesWindow::LoadShareTargets() {
    const int n = TargetCount(tavin::Util::getLoacalize());
    for (int i = 0; i < n; ++i) {
        shareIcons.push_back(kTargets[i].icon);
        shareTypes.push_back(kTargets[i].type);
    }
}

void CMemoriesWindow::ShareFrom(int button) {
    if (button < 0 || button >= static_cast<int>(shareTypes.size()))
        return;
    Share(shareTypes[button], eng::FileUtils::getInstance()->getWritablePath() + "screenshot.png");
}

// To be: tavin::Util::captureScreen with this window's afterCaptured
// callback of the type, which hands the picture and the message to the host.
void CMemoriesWindow::Share(int type, const std::string& imagePath) {
    const ShareTarget* target = TargetOfType(type);
    if (!target) {
        eng::logTag("CMemoriesWindow", "no share target of type %d", type);
        return;
    }
    eng::logTag("CMemoriesWindow", "share to %s: would capture the screen to %s and send it", target->name,
                imagePath.c_str());
}
