// The test host's dialogs: recorded; answer(pos) replies to the last
// confirmation through the library's callback, as the player's tap would.
package jp.co.marlox.ondrel;

public final class Dialog {
    private static int lastSelf;
    private static int lastDelegate;

    private Dialog() {}

    public static void showProgress() { HostRecord.add("Dialog.showProgress"); }
    public static void hideProgress() { HostRecord.add("Dialog.hideProgress"); }

    public static synchronized void showConfirm(String title, String message, int self, int delegate) {
        HostRecord.add("Dialog.showConfirm", title, message);
        lastSelf = self;
        lastDelegate = delegate;
    }

    public static synchronized void answer(int pos) {
        jp.co.marlox.tavinbase.Dialog.onConfirmClickListener(pos, lastSelf, lastDelegate);
    }

    // Replies with handles of the test's choosing (a stale or forged answer).
    public static void answerWith(int pos, int self, int delegate) {
        jp.co.marlox.tavinbase.Dialog.onConfirmClickListener(pos, self, delegate);
    }
}
