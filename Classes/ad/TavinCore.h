// The registry of the ad slots of this build, made for the language of the
// loaded strings file on first use: each slot a controller with its
// adaptors, prepared at once. Also the heights the host's banner and icon
// strip cover, read once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ad/AdController.h"

namespace tavin {

class TavinCore {
public:
    static TavinCore* getInstance();
    static void destroyInstanceForTest();  // the shipped game never destroys it

    // Each nullptr when the language has no such slot.
    AdController* getAdBottomContoller() const { return getController("BottomBanner"); }
    AdController* getAdIconZoneContoller1() const { return getController("IconZone1"); }
    AdController* getAdInterstitialpContoller() const { return getController("Interstitial"); }
    AdController* getAdInterstitialpContoller2() const { return getController("Interstitial2"); }
    AdController* getAdInterstitialpContoller4() const { return getController("Interstitial4"); }
    AdController* getController(const std::string& name) const;

    float getAdBannerHeight() const { return bannerHeight_; }
    float getAdIconHeight() const { return iconHeight_; }
    int getLanguage() const { return language_; }

private:
    TavinCore();
    void addController(const char* name, AdBaseAdaptor* adaptor, bool thenNext);

    int language_;
    float bannerHeight_, iconHeight_;
    std::vector<std::unique_ptr<AdController>> controllers_;
};

}  // namespace tavin
