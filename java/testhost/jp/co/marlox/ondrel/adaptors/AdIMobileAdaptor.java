// The test host's i-mobile adaptor: recorded; closeLast() reports the close
// of the last interstitial through the library's callback.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostRecord;

public final class AdIMobileAdaptor {
    private static int lastSelf;
    private static int lastListener;

    private AdIMobileAdaptor() {}

    private static void ids(String method, int pub, int media, int spot) {
        HostRecord.add("AdIMobileAdaptor." + method, pub, media, spot);
    }

    public static void prepareAdIMobileBannerTop(int p, int m, int s) { ids("prepareAdIMobileBannerTop", p, m, s); }
    public static void showAdIMobileBannerTop(int p, int m, int s) { ids("showAdIMobileBannerTop", p, m, s); }
    public static void hideAdIMobileBannerTop(int p, int m, int s) { ids("hideAdIMobileBannerTop", p, m, s); }

    public static void prepareAdIMobileBannerBottom(int p, int m, int s) { ids("prepareAdIMobileBannerBottom", p, m, s); }
    public static void showAdIMobileBannerBottom(int p, int m, int s) { ids("showAdIMobileBannerBottom", p, m, s); }
    public static void hideAdIMobileBannerBottom(int p, int m, int s) { ids("hideAdIMobileBannerBottom", p, m, s); }

    public static void prepareAdIMobileIconMulti(int pub, int media, int spot, int y, int count) {
        HostRecord.add("AdIMobileAdaptor.prepareAdIMobileIconMulti", pub, media, spot, y, count);
    }
    public static void showAdIMobileIconMulti(int p, int m, int s) { ids("showAdIMobileIconMulti", p, m, s); }
    public static void hideAdIMobileIconMulti(int p, int m, int s) { ids("hideAdIMobileIconMulti", p, m, s); }

    public static void prepareAdIMobileInterstitial(int p, int m, int s) { ids("prepareAdIMobileInterstitial", p, m, s); }

    public static synchronized void showAdIMobileInterstitial(int spot, int self, int listener) {
        HostRecord.add("AdIMobileAdaptor.showAdIMobileInterstitial", spot, self, listener);
        lastSelf = self;
        lastListener = listener;
    }

    public static void pause() { HostRecord.add("AdIMobileAdaptor.pause"); }
    public static void resume() { HostRecord.add("AdIMobileAdaptor.resume"); }

    public static native void onClosedInterstitial(int self, int delegate);

    public static synchronized void closeLast() { onClosedInterstitial(lastSelf, lastListener); }

    // Reports a close with handles of the test's choosing (a stale or forged one).
    public static void closeWith(int self, int delegate) { onClosedInterstitial(self, delegate); }
}
