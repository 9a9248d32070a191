// The desktop host's AdCrops adaptor: log lines.
package jp.co.marlox.ondrel.adaptors;

public final class AdAdcropsAdaptor {
    private AdAdcropsAdaptor() {}

    public static void show() { AdLog.say("AdCrops offer wall shown"); }
    public static void showInterstitial() { AdLog.say("AdCrops interstitial shown"); }
    public static void startTask() { AdLog.say("AdCrops task started"); }
    public static void stopTask() { AdLog.say("AdCrops task stopped"); }
}
