// The desktop host's stand-in for the nend icon module: log lines.
package net.nend.NendModule;

import jp.co.marlox.ondrel.adaptors.AdLog;

public final class NendIconModule {
    private NendIconModule() {}

    public static void createIconLoader(String apiKey, String spotId) {
        AdLog.say("nend icon loader made (spot " + spotId + ")");
    }
    public static void createNADIconView(float x, float y) { AdLog.say("nend icon at pixels " + x + "," + y); }
    public static void createNADIconViewSingle(float x, float y) {
        AdLog.say("nend single icon at pixels " + x + "," + y);
    }
    public static void createNADIconViewMulti(float y, int count) {
        AdLog.say("nend row of " + count + " icons at pixel row " + y);
    }
    public static void loadNADIconView() { AdLog.say("nend icons loaded"); }
    public static void showNADIconView() { AdLog.say("nend icons shown"); }
    public static void hideNADIconView() { AdLog.say("nend icons hidden"); }
}
