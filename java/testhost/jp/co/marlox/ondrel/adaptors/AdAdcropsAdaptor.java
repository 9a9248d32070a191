// The test host's AdCrops adaptor: recorded only.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostRecord;

public final class AdAdcropsAdaptor {
    private AdAdcropsAdaptor() {}

    public static void show() { HostRecord.add("AdAdcropsAdaptor.show"); }
    public static void showInterstitial() { HostRecord.add("AdAdcropsAdaptor.showInterstitial"); }
    public static void startTask() { HostRecord.add("AdAdcropsAdaptor.startTask"); }
    public static void stopTask() { HostRecord.add("AdAdcropsAdaptor.stopTask"); }
}
