// CMemoriesWindow: the share targets of the language and the share buttons'
// way out: the screen is captured at the end of the frame, with the pop-up
// on it, and handed to the host with the message of the target.
#include <string>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "ui/CMemoriesWindow.h"
#include "util/SnsUtil.h"
#include "util/TavinUtil.h"

namespace {

const char* const kTargetNames[] = {"Facebook", "Twitter", "LINE", "KakaoTalk"};

}  // namespace

// The table of the stored language, made afresh: the language may have
// changed since another window asked.
void CMemoriesWindow::LoadShareTargets() {
    const SnsUtil targets(tavin::Util::getLoacalize());
    for (int i = 0; i < targets.getSnsSize(); ++i) {
        shareIcons.push_back(targets.getSnsIconName(i));
        shareTypes.push_back(targets.getSnsType(i));
    }
}

void CMemoriesWindow::ShareFrom(int button) {
    if (button < 0 || button >= static_cast<int>(shareTypes.size()))
        return;
    Share(shareTypes[button], eng::FileUtils::getInstance()->getWritablePath() + SnsUtil::captureFileName());
}

void CMemoriesWindow::Share(int type, const std::string& imagePath) {
    if (type < SNS_FACEBOOK || type > SNS_KAKAOTALK) {
        eng::logTag("CMemoriesWindow", "no share target of type %d", type);
        return;
    }
    eng::traceTag("CMemoriesWindow", "share to %s: capturing the screen to %s", kTargetNames[type],
                  imagePath.c_str());
    // The callback keeps only the type: the window may be closed before it runs.
    tavin::Util::captureScreen(
        [type](bool ok, const std::string& path) { SnsUtil::shareCaptured(type, ok, path); }, imagePath);
}
