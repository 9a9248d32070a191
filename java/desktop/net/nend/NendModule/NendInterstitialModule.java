// The desktop host's stand-in for the nend interstitial module: log lines.
package net.nend.NendModule;

import jp.co.marlox.ondrel.adaptors.AdLog;

public final class NendInterstitialModule {
    private NendInterstitialModule() {}

    public static void createNADInterstitial(String apiKey, String spotId) {
        AdLog.say("nend interstitial prepared (spot " + spotId + ")");
    }
    public static void showNADInterstitialView() { AdLog.say("nend interstitial shown"); }
}
