// Native wrappers of the host's dialog class: the progress indicator and the
// two-button confirmation, whose answer comes back through the host callback
// Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener.
//
// The host contract passes the dialog and its delegate as two Java ints. A
// 64-bit address does not fit and an address from the host must never be
// called blindly, so both ints are handles (platform/HostDelegateTable.h): a
// serial number for the dialog and a key of a table of waiting delegates. An
// answer with an unknown key is logged and dropped; the answer comes on a
// host thread and holds its delegate until the delegate's call is over.
#pragma once
#include <jni.h>

#include <string>

namespace tavin {

class DialogConfirmDelegate;

class Dialog {
public:
    static void showProgress();
    static void hideProgress();
    // The delegate (may be null) receives the answer once. It must be owned
    // by a shared_ptr, which the answer holds for its call (so the owner's
    // last one may go on the host's thread); one that is not gets no answer.
    static void showConfirm(const std::string& title, const std::string& message,
                            DialogConfirmDelegate* delegate);

    // The host's answer for the dialog `self` and the delegate handle.
    static void onConfirmAnswer(int pos, int self, int delegateHandle);
    static void forgetDelegate(DialogConfirmDelegate* delegate);
};

}  // namespace tavin

extern "C" JNIEXPORT void JNICALL Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener(
    JNIEnv* env, jclass cls, jint pos, jint self, jint delegate);
