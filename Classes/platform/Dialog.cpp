// The dialog wrappers and the table of delegates waiting for an answer.
#include "platform/Dialog.h"

#include <memory>

#include "eng/Log.h"
#include "platform/DialogConfirmDelegate.h"
#include "platform/HostDelegateTable.h"
#include "platform/HostHandleSerial.h"
#include "platform/JniStaticCall.h"

namespace {
// Sends the progress and confirmation dialogs to the host and brings the player's answer back to a
// C++ delegate. showConfirm() enters the delegate in a table and gives the host its handle; the
// JNI callback at the end passes that handle to onConfirmAnswer(), which takes the entry out and
// calls the delegate. The table is the state both directions share, and it locks itself because
// answers arrive on another thread.
const char* const kClass = "jp/co/marlox/ondrel/Dialog";

// Never destroyed: a delegate with static lifetime forgets itself at exit.
tavin::HostDelegateTable<tavin::DialogConfirmDelegate>& Waiting() {
    // C++ runs this initialisation once, even if two threads make the first call together.
    static auto* table = new tavin::HostDelegateTable<tavin::DialogConfirmDelegate>();
    return *table;
}
}  // namespace

namespace tavin {

void Dialog::showProgress() {
    eng::trace("Dialog::showProgress in");
    JniStaticCall(kClass, "showProgress", "()V").callVoid();
    eng::trace("Dialog::showProgress out");
}

void Dialog::hideProgress() {
    eng::trace("Dialog::hideProgress in");
    JniStaticCall(kClass, "hideProgress", "()V").callVoid();
    eng::trace("Dialog::hideProgress out");
}

void Dialog::showConfirm(const std::string& title, const std::string& message,
                         DialogConfirmDelegate* delegate) {
    eng::trace("Dialog::showConfirm in title=%s message=%s", title.c_str(), message.c_str());
    JniStaticCall call(kClass, "showConfirm", "(Ljava/lang/String;Ljava/lang/String;II)V");
    // The delegate is entered only when the host method was found; otherwise its entry would wait
    // for an answer that cannot come.
    if (call.isValid()) {
        // This serial is stored nowhere here; when it comes back it serves only the log lines.
        int self = HostHandleSerial::next();
        // Each dialog gets a new handle, so one delegate may wait for two dialogs and each answer
        // spends only its own entry.
        int handle = Waiting().add(delegate);
        if (delegate != nullptr && handle == 0)
            eng::log("Dialog: a delegate owned by no shared_ptr cannot hear the answer");
        call.callVoid(call.string(title), call.string(message), static_cast<jint>(self),
                      static_cast<jint>(handle));
    }
    eng::trace("Dialog::showConfirm out");
}

// Runs from the delegate's destructor, when its weak_ptr has already expired, so the table matches
// entries by address.
void Dialog::forgetDelegate(DialogConfirmDelegate* delegate) {
    Waiting().forget(delegate);
}

void Dialog::onConfirmAnswer(int pos, int self, int delegateHandle) {
    // Zero is what showConfirm() sends when nobody listens, so it is an ordinary answer and is not
    // logged.
    if (delegateHandle == 0)
        return;
    // Held for the call: its owner on the main thread may let go of it meanwhile.
    std::shared_ptr<DialogConfirmDelegate> delegate = Waiting().take(delegateHandle);
    // Also reached by a repeated answer: the first one with handle 7 erases the entry, the second
    // finds nothing.
    if (delegate == nullptr) {
        eng::log("Dialog: answer for an unknown delegate ignored (self=0x%08x delegate=0x%08x)",
                 static_cast<unsigned>(self), static_cast<unsigned>(delegateHandle));
        return;
    }
    delegate->onConfirmClick(pos);
}

}  // namespace tavin

// The JVM finds this function by its name, which spells out the Java package, class and method, so
// renaming either side alone breaks the callback.
extern "C" JNIEXPORT void JNICALL Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener(JNIEnv*, jclass,
                                                                                            jint pos,
                                                                                            jint self,
                                                                                            jint delegate) {
    eng::trace(
        "Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener in pos=%d self=0x%08x delegate=0x%08x",
        static_cast<int>(pos), static_cast<unsigned>(self), static_cast<unsigned>(delegate));
    tavin::Dialog::onConfirmAnswer(pos, self, delegate);
    eng::trace("Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener out");
}
