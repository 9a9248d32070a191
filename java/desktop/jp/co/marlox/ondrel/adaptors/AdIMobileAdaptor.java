// The desktop host's i-mobile adaptor: every view is a log line.
package jp.co.marlox.ondrel.adaptors;

public final class AdIMobileAdaptor {
    private AdIMobileAdaptor() {}

    private static void view(String what, String verb, int pub, int media, int spot) {
        AdLog.say("i-mobile " + what + " " + verb + " (publisher " + pub + ", media " + media + ", spot " + spot + ")");
    }

    public static void prepareAdIMobileBannerTop(int p, int m, int s) { view("top banner", "prepared", p, m, s); }
    public static void showAdIMobileBannerTop(int p, int m, int s) { view("top banner", "shown", p, m, s); }
    public static void hideAdIMobileBannerTop(int p, int m, int s) { view("top banner", "hidden", p, m, s); }

    public static void prepareAdIMobileBannerBottom(int p, int m, int s) { view("bottom banner", "prepared", p, m, s); }
    public static void showAdIMobileBannerBottom(int p, int m, int s) { view("bottom banner", "shown", p, m, s); }
    public static void hideAdIMobileBannerBottom(int p, int m, int s) { view("bottom banner", "hidden", p, m, s); }

    public static void prepareAdIMobileIconMulti(int p, int m, int s, int y, int count) {
        view(count + " icons at pixel row " + y, "prepared", p, m, s);
    }
    public static void showAdIMobileIconMulti(int p, int m, int s) { view("icon row", "shown", p, m, s); }
    public static void hideAdIMobileIconMulti(int p, int m, int s) { view("icon row", "hidden", p, m, s); }

    public static void prepareAdIMobileInterstitial(int p, int m, int s) { view("interstitial", "prepared", p, m, s); }

    public static void showAdIMobileInterstitial(int spot, final int self, final int listener) {
        AdLog.say("i-mobile interstitial shown (spot " + spot + ")");
        AdLog.closeSoon("i-mobile interstitial", () -> onClosedInterstitial(self, listener));
    }

    public static void pause() { AdLog.say("i-mobile paused"); }
    public static void resume() { AdLog.say("i-mobile resumed"); }

    public static native void onClosedInterstitial(int self, int delegate);
}
