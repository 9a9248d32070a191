// tavin::Util: the stored language, the texts (platform keys, the share
// message, zero fill, the application's name), the network check and the
// high score. Screen metrics and the buttons are in TavinUtilScreen.cpp.
#include "util/TavinUtil.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/UtilImpl.h"
#include "state/StoredSettings.h"
#include "util/LocalizeUtil.h"

namespace tavin {

namespace {
const int kMaxZeroFillWidth = 64;  // a field wider than any text the game shows
}  // namespace

void Util::saveLocalize() {
    static const char* const kCodes[] = {"CN", "TW", "KR", "US"};
    const char* code = LocalizedCString("LOCALIZE");
    int type = JP;
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(code, kCodes[i]) == 0) {
            type = i + 1;
            break;
        }
    }
    StoredSettings::SetLocalizeType(type);
}

int Util::getLoacalize() {
    return StoredSettings::GetLocalizeType();
}

float Util::getFontLocalizeDiffHeight(int type) {
    if (type == CN || type == TW)
        return 4.0f;
    if (type == KR)
        return -8.0f;
    return 0.0f;
}

const char* Util::getPlatformCString(const char*, const char* androidKey) {
    return LocalizedCString(androidKey);
}

std::string Util::getSnsMessage() {
    std::string message = LocalizedCString("SNS_TEXT01");
    message += "\n\n";
    message += LocalizedCString("SNS_TEXT02");
    message += "\n";
    message += LocalizedCString("SNS_TEXT03");
    message += "\n";
    message += LocalizedCString("SNS_TEXT04");
    return message;
}

// The sign stays in front of the zeros; the width is capped so that a
// stray argument cannot ask for a huge text.
std::string Util::getZeroFill(int value, int width) {
    long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    std::string sign = value < 0 ? "-" : "";
    int capped = width < kMaxZeroFillWidth ? width : kMaxZeroFillWidth;
    int pad = capped - static_cast<int>(sign.size() + digits.size());
    return sign + std::string(pad > 0 ? static_cast<size_t>(pad) : 0u, '0') + digits;
}

void Util::getAppName(std::string& name) {
    UtilImpl::getAppName(name);
}

bool Util::isEnableUseNetwork() {
    return UtilImpl::isEnableUseNetwork();
}

void Util::saveHighScore(int score) {
    StoredSettings::SetHighScore(score);
}

int Util::loadHighScore() {
    return StoredSettings::GetHighScore();
}

}  // namespace tavin
