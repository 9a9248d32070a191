// The test host's AdMob adaptor: recorded; closeLast() reports the close of
// the last interstitial through the library's callback, as the player's
// tap would.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostRecord;

public final class AdAdMobAdaptor {
    private static int lastSelf;
    private static int lastListener;

    private AdAdMobAdaptor() {}

    public static void prepareAdMobBannerTop(String unitId) { HostRecord.add("AdAdMobAdaptor.prepareAdMobBannerTop", unitId); }
    public static void prepareAdMobBannerBottom(String unitId) {
        HostRecord.add("AdAdMobAdaptor.prepareAdMobBannerBottom", unitId);
    }
    public static void showTop() { HostRecord.add("AdAdMobAdaptor.showTop"); }
    public static void showBottom() { HostRecord.add("AdAdMobAdaptor.showBottom"); }
    public static void hideTop() { HostRecord.add("AdAdMobAdaptor.hideTop"); }
    public static void hideBottom() { HostRecord.add("AdAdMobAdaptor.hideBottom"); }

    public static void prepareInterstitial(String unitId) { HostRecord.add("AdAdMobAdaptor.prepareInterstitial", unitId); }

    public static synchronized void showInterstitial(int self, int listener) {
        HostRecord.add("AdAdMobAdaptor.showInterstitial", self, listener);
        lastSelf = self;
        lastListener = listener;
    }

    public static native void onClosedInterstitial(int self, int delegate);

    public static synchronized void closeLast() { onClosedInterstitial(lastSelf, lastListener); }

    // Reports a close with handles of the test's choosing (a stale or forged one).
    public static void closeWith(int self, int delegate) { onClosedInterstitial(self, delegate); }
}
