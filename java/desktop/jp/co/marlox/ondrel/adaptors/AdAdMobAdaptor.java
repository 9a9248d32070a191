// The desktop host's AdMob adaptor: the banners and the interstitial are log lines.
package jp.co.marlox.ondrel.adaptors;

public final class AdAdMobAdaptor {
    private AdAdMobAdaptor() {}

    public static void prepareAdMobBannerTop(String unitId) { AdLog.say("AdMob top banner prepared (" + unitId + ")"); }
    public static void prepareAdMobBannerBottom(String unitId) {
        AdLog.say("AdMob bottom banner prepared (" + unitId + ")");
    }
    public static void showTop() { AdLog.say("AdMob top banner shown"); }
    public static void showBottom() { AdLog.say("AdMob bottom banner shown"); }
    public static void hideTop() { AdLog.say("AdMob top banner hidden"); }
    public static void hideBottom() { AdLog.say("AdMob bottom banner hidden"); }

    public static void prepareInterstitial(String unitId) { AdLog.say("AdMob interstitial prepared (" + unitId + ")"); }

    public static void showInterstitial(final int self, final int listener) {
        AdLog.say("AdMob interstitial shown");
        AdLog.closeSoon("AdMob interstitial", () -> onClosedInterstitial(self, listener));
    }

    public static native void onClosedInterstitial(int self, int delegate);
}
