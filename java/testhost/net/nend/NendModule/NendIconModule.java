// The test host's stand-in for the nend icon module: recorded only.
package net.nend.NendModule;

import jp.co.marlox.ondrel.HostRecord;

public final class NendIconModule {
    private NendIconModule() {}

    public static void createIconLoader(String apiKey, String spotId) {
        HostRecord.add("NendIconModule.createIconLoader", apiKey, spotId);
    }
    public static void createNADIconView(float x, float y) { HostRecord.add("NendIconModule.createNADIconView", x, y); }
    public static void createNADIconViewSingle(float x, float y) {
        HostRecord.add("NendIconModule.createNADIconViewSingle", x, y);
    }
    public static void createNADIconViewMulti(float y, int count) {
        HostRecord.add("NendIconModule.createNADIconViewMulti", y, count);
    }
    public static void loadNADIconView() { HostRecord.add("NendIconModule.loadNADIconView"); }
    public static void showNADIconView() { HostRecord.add("NendIconModule.showNADIconView"); }
    public static void hideNADIconView() { HostRecord.add("NendIconModule.hideNADIconView"); }
}
