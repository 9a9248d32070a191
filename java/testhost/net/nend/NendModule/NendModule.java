// The test host's stand-in for the nend banner module: recorded only.
package net.nend.NendModule;

import jp.co.marlox.ondrel.HostRecord;

public final class NendModule {
    private NendModule() {}

    public static void createNADView(String apiKey, String spotId, int position) {
        HostRecord.add("NendModule.createNADView", apiKey, spotId, position);
    }
    public static void showNADView(int position) { HostRecord.add("NendModule.showNADView", position); }
    public static void hideNADView(int position) { HostRecord.add("NendModule.hideNADView", position); }
}
