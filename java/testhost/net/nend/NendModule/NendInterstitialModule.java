// The test host's stand-in for the nend interstitial module: recorded only.
package net.nend.NendModule;

import jp.co.marlox.ondrel.HostRecord;

public final class NendInterstitialModule {
    private NendInterstitialModule() {}

    public static void createNADInterstitial(String apiKey, String spotId) {
        HostRecord.add("NendInterstitialModule.createNADInterstitial", apiKey, spotId);
    }
    public static void showNADInterstitialView() { HostRecord.add("NendInterstitialModule.showNADInterstitialView"); }
}
