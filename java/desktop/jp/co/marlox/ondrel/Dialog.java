// The desktop host's dialogs: the progress indicator is a log line; a
// confirmation is answered with the first button on a host thread, as the
// phone answers from its own thread once the player taps.
package jp.co.marlox.ondrel;

public final class Dialog {
    private Dialog() {}

    public static void showProgress() { HostLog.say("progress shown"); }

    public static void hideProgress() { HostLog.say("progress hidden"); }

    public static void showConfirm(String title, String message, final int self, final int delegate) {
        HostLog.say("confirm: " + title + " / " + message + ": first button");
        Thread t = new Thread(() -> jp.co.marlox.tavinbase.Dialog.onConfirmClickListener(0, self, delegate),
                              "host-dialog");
        t.setDaemon(true);
        t.start();
    }
}
