// The test host's reward wall: recorded; closeLast() reports the close of
// the last wall shown through the library's callback.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostRecord;

public final class AdAppliPromotionWallAdaptor {
    private static int lastSelf;
    private static int lastDelegate;

    private AdAppliPromotionWallAdaptor() {}

    public static void prepare(String mediaId) { HostRecord.add("AdAppliPromotionWallAdaptor.prepare", mediaId); }

    public static synchronized void disp(String mediaId, int self, int delegate) {
        HostRecord.add("AdAppliPromotionWallAdaptor.disp", mediaId, self, delegate);
        lastSelf = self;
        lastDelegate = delegate;
    }

    public static void dispTrigger(String mediaId, String triggerId, int x, int y, int width, int height) {
        HostRecord.add("AdAppliPromotionWallAdaptor.dispTrigger", mediaId, triggerId, x, y, width, height);
    }
    public static void showTrigger(String mediaId, String triggerId) {
        HostRecord.add("AdAppliPromotionWallAdaptor.showTrigger", mediaId, triggerId);
    }
    public static void hideTrigger(String mediaId, String triggerId) {
        HostRecord.add("AdAppliPromotionWallAdaptor.hideTrigger", mediaId, triggerId);
    }

    public static native void onClosedAdAppliPromotionWall(int self, int delegate);

    public static synchronized void closeLast() { onClosedAdAppliPromotionWall(lastSelf, lastDelegate); }

    public static void closeWith(int self, int delegate) { onClosedAdAppliPromotionWall(self, delegate); }
}
