// The slots of each language and the adaptor of each slot, with their ids
// from the strings file and the ad configuration.
#include "ad/TavinCore.h"

#include "ad/AdAdCropsInterstitial.h"
#include "ad/AdAdMobAdaptor.h"
#include "ad/AdAdMobInterstitial.h"
#include "ad/AdConfig.h"
#include "ad/AdIMobileBannerTop.h"
#include "ad/AdIMobileInterstitial.h"
#include "ad/AdNendIconSingle.h"
#include "ad/AdNendInterstitial.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace tavin {

namespace {

// Builds the ad slots once, when getInstance first makes the single instance. The constructor
// reads the language and the two heights, then walks kControllers in order; for each row that fits
// the language it calls the row's make function and passes the adaptor to addController. Ids are
// therefore looked up during construction, and a later change of language leaves the slots as they
// are until the instance is destroyed and made again. Callers reach a slot by the name in its row.
TavinCore* instance = nullptr;

const float kIconZoneX = 535.0f;
const float kIconZoneBelowTop = 60.0f;

// An id the strings file lacks is logged: its ads would never load.
std::string Logged(const char* text, const char* key) {
    // The first character is read at once, so text must not be null. An empty id is logged but
    // still returned, and the adaptor is made with it.
    if (*text == '\0')
        eng::log("TavinCore: the strings file has no %s; that ad id is empty", key);
    return text;
}

std::string Id(const char* key) {
    return Logged(LocalizedCString(key), key);
}

// The iOS key names the other platform's id and is never looked up here.
std::string PlatformId(const char* iosKey, const char* androidKey) {
    return Logged(Util::getPlatformCString(iosKey, androidKey), androidKey);
}

int IMobile(AdConfig::Key key) {
    return AdConfig::getInt(key);
}

AdBaseAdaptor* MakeTopBanner() {
    return new AdIMobileBannerTop(IMobile(AdConfig::IMOBILE_PUBLISHER_ID),
                                  IMobile(AdConfig::IMOBILE_MEDIA_ID),
                                  IMobile(AdConfig::IMOBILE_BANNER_SPOT_ID), false);
}

AdBaseAdaptor* MakeBottomBanner() {
    return new AdAdMobAdaptor(PlatformId("AD_ADMOB_BANNER_ID_IOS", "AD_ADMOB_BANNER_ID_ANDROID"),
                              AdAdMobAdaptor::POSITION_BOTTOM);
}

AdBaseAdaptor* MakeIconZone() {
    // The zone keeps its distance from the top on any screen: a visible height of 960 gives y =
    // 900.
    const float y = eng::Director::getInstance()->getVisibleSize().height - kIconZoneBelowTop;
    return new AdNendIconSingle(Id("AD_NEND_ICON_APIKEY"), Id("AD_NEND_ICON_SPOTID"), kIconZoneX, y);
}

AdBaseAdaptor* MakeInterstitial() {
    return new AdAdMobInterstitial(
        PlatformId("AD_ADMOB_INTERSTITIAL_ID_IOS", "AD_ADMOB_INTERSTITIAL_ID_ANDROID"));
}

AdBaseAdaptor* MakeIMobileInterstitial() {
    return new AdIMobileInterstitial(IMobile(AdConfig::IMOBILE_PUBLISHER_ID),
                                     IMobile(AdConfig::IMOBILE_MEDIA_ID),
                                     IMobile(AdConfig::IMOBILE_INTERSTITIAL_SPOT_ID));
}

AdBaseAdaptor* MakeAdCropsInterstitial() {
    return new AdAdCropsInterstitial();
}

AdBaseAdaptor* MakeNendInterstitial() {
    return new AdNendInterstitial(AdConfig::getText(AdConfig::NEND_INTERSTITIAL_APIKEY),
                                  AdConfig::getText(AdConfig::NEND_INTERSTITIAL_SPOTID));
}

// MadeFor compares this mask as a whole, so a row that uses it skips the range check on the
// language.
const unsigned kEveryLanguage = ~0u;
const unsigned kJapanese = 1u << Util::JP;
const unsigned kChinese = (1u << Util::CN) | (1u << Util::TW);

// The recipe for one slot. make is a function pointer, so no adaptor is built for a row the
// language rules out.
struct ControllerRow {
    const char* name;
    unsigned languages;  // bit L: made for the language L
    AdBaseAdaptor* (*make)();
    bool thenNext;  // one more step of the rotation after prepare
};

// The getters in the header spell these names out, so a row renamed only here makes its getter
// return nullptr. Names must stay unique, as getController returns the first match.
static const ControllerRow kControllers[] = {
    {"TopBanner", kEveryLanguage, &MakeTopBanner, true},
    {"BottomBanner", kEveryLanguage, &MakeBottomBanner, true},
    {"IconZone1", kChinese, &MakeIconZone, true},
    {"Interstitial", kEveryLanguage, &MakeInterstitial, false},
    {"Interstitial2", kJapanese, &MakeIMobileInterstitial, true},
    {"Interstitial3", kJapanese, &MakeAdCropsInterstitial, true},
    {"Interstitial4", kJapanese, &MakeNendInterstitial, true},
};

// A stored language outside the known ones gets only the slots of every language.
bool MadeFor(const ControllerRow& row, int language) {
    if (row.languages == kEveryLanguage)
        return true;
    // The range is tested first because a shift by a negative or too large count is undefined. The
    // shift binds tighter than &, so kChinese gives 1 for CN and 0 for JP.
    return language >= Util::JP && language <= Util::US && (row.languages >> language & 1u) != 0;
}

}  // namespace

TavinCore* TavinCore::getInstance() {
    if (instance == nullptr)
        instance = new TavinCore();
    return instance;
}

void TavinCore::destroyInstanceForTest() {
    // The controllers go with the instance, so pointers obtained from getController must not be
    // used after this.
    delete instance;
    instance = nullptr;
}

TavinCore::TavinCore()
    : language_(Util::getLoacalize()),
      bannerHeight_(Util::getAdBannerHeight()),
      iconHeight_(Util::getAdIconHeight()) {
    for (const ControllerRow& row : kControllers) {
        if (MadeFor(row, language_))
            addController(row.name, row.make(), row.thenNext);
    }
}

void TavinCore::addController(const char* name, AdBaseAdaptor* adaptor, bool thenNext) {
    // The vector holds owning pointers, so controllers stay at their addresses when it grows and
    // pointers already handed out remain valid.
    controllers_.push_back(std::make_unique<AdController>(name));
    AdController* controller = controllers_.back().get();
    controller->addAdAdaptor(adaptor);
    controller->prepare();
    if (thenNext)
        controller->next();
}

AdController* TavinCore::getController(const std::string& name) const {
    for (const auto& controller : controllers_) {
        if (controller->getName() == name)
            return controller.get();
    }
    return nullptr;
}

}  // namespace tavin
