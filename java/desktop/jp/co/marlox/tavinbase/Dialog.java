// The library's callback for a confirmation dialog's answer.
package jp.co.marlox.tavinbase;

public final class Dialog {
    private Dialog() {}

    public static native void onConfirmClickListener(int pos, int self, int delegate);
}
