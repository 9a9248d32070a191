// The game-side face of the ads: banners, the icon zone, interstitials and
// the two reward walls, over the slots of tavin::TavinCore. Interstitials
// come only on every fourth request, unless forced. The game itself never
// calls it: the ads the player sees are the host's own (HostBridge).
#pragma once

class AdManager {
public:
    enum POSITION { POSITION_ICON_ZONE = 0, POSITION_BOTTOM = 1 };

    static AdManager* GetInstance();
    static void DestroyInstanceForTest();  // the shipped game never destroys it

    void ShowBanner();  // the icon zone and the bottom banner
    void ShowBanner(POSITION position);
    void HideBanner();
    void ShowIcon(float, float) {}
    void HideIcon() {}
    // Counts count requests; forced, shows one at once and counts nothing.
    void ShowInterstitial(int count, bool force);
    void ShowAdCrops();
    void HideInterstitial() {}
    // A second show without a hide in between shows nothing.
    void ShowApplipromotion();
    void HideApplipromotion();

private:
    AdManager();
    bool UsesIconZone() const;
    void ShowIconZone();
    void ShowBottomBanner();
    static void ShowCurrent(const char* slot);

    int rewardWallCount = 0;
    int interstitialCount;
};
