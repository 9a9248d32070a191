// The desktop host's reward wall: log lines; a wall shown is closed at once.
package jp.co.marlox.ondrel.adaptors;

public final class AdAppliPromotionWallAdaptor {
    private AdAppliPromotionWallAdaptor() {}

    public static void prepare(String mediaId) { AdLog.say("AppliPromotion wall prepared (media " + mediaId + ")"); }

    public static void disp(String mediaId, final int self, final int delegate) {
        AdLog.say("AppliPromotion wall shown (media " + mediaId + ")");
        AdLog.closeSoon("AppliPromotion wall", () -> onClosedAdAppliPromotionWall(self, delegate));
    }

    public static void dispTrigger(String mediaId, String triggerId, int x, int y, int width, int height) {
        AdLog.say("AppliPromotion trigger " + triggerId + " placed at pixels " + x + "," + y + " size " + width + "x"
                  + height);
    }
    public static void showTrigger(String mediaId, String triggerId) {
        AdLog.say("AppliPromotion trigger " + triggerId + " shown");
    }
    public static void hideTrigger(String mediaId, String triggerId) {
        AdLog.say("AppliPromotion trigger " + triggerId + " hidden");
    }

    public static native void onClosedAdAppliPromotionWall(int self, int delegate);
}
