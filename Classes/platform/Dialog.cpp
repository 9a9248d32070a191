// The dialog wrappers and the table of delegates waiting for an answer. The
// host answers on a thread of its own, so the table is locked.
#include "platform/Dialog.h"

#include <map>
#include <mutex>

#include "eng/Log.h"
#include "platform/DialogConfirmDelegate.h"
#include "platform/JniStaticCall.h"

namespace {
const char* const kClass = "jp/co/marlox/ondrel/Dialog";

std::mutex tableMutex;
std::map<int, tavin::DialogConfirmDelegate*> waiting;  // handle -> delegate
int lastHandle = 0;
int lastDialog = 0;
}  // namespace

namespace tavin {

void Dialog::showProgress() {
    eng::log("Dialog::showProgress in");
    JniStaticCall(kClass, "showProgress", "()V").callVoid();
    eng::log("Dialog::showProgress out");
}

void Dialog::hideProgress() {
    eng::log("Dialog::hideProgress in");
    JniStaticCall(kClass, "hideProgress", "()V").callVoid();
    eng::log("Dialog::hideProgress out");
}

void Dialog::showConfirm(const std::string& title, const std::string& message,
                         DialogConfirmDelegate* delegate) {
    eng::log("Dialog::showConfirm in title=%s message=%s", title.c_str(), message.c_str());
    JniStaticCall call(kClass, "showConfirm", "(Ljava/lang/String;Ljava/lang/String;II)V");
    if (call.isValid()) {
        int self = 0;
        {
            std::lock_guard<std::mutex> lock(tableMutex);
            self = ++lastDialog;
        }
        int handle = registerDelegate(delegate);
        call.callVoid(call.string(title), call.string(message), static_cast<jint>(self),
                      static_cast<jint>(handle));
    }
    eng::log("Dialog::showConfirm out");
}

int Dialog::registerDelegate(DialogConfirmDelegate* delegate) {
    if (delegate == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(tableMutex);
    if (++lastHandle <= 0)
        lastHandle = 1;  // 0 means "no delegate"
    waiting[lastHandle] = delegate;
    return lastHandle;
}

DialogConfirmDelegate* Dialog::takeDelegate(int handle) {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = waiting.find(handle);
    if (it == waiting.end())
        return nullptr;
    DialogConfirmDelegate* delegate = it->second;
    waiting.erase(it);
    return delegate;
}

void Dialog::forgetDelegate(DialogConfirmDelegate* delegate) {
    std::lock_guard<std::mutex> lock(tableMutex);
    for (auto it = waiting.begin(); it != waiting.end();) {
        it = it->second == delegate ? waiting.erase(it) : std::next(it);
    }
}

void Dialog::onConfirmAnswer(int pos, int self, int delegateHandle) {
    if (delegateHandle == 0)
        return;
    DialogConfirmDelegate* delegate = takeDelegate(delegateHandle);
    if (delegate == nullptr) {
        eng::log("Dialog: answer for an unknown delegate ignored (self=0x%08x delegate=0x%08x)",
                 static_cast<unsigned>(self), static_cast<unsigned>(delegateHandle));
        return;
    }
    delegate->onConfirmClick(pos);
}

}  // namespace tavin

extern "C" JNIEXPORT void JNICALL Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener(JNIEnv*, jclass,
                                                                                            jint pos,
                                                                                            jint self,
                                                                                            jint delegate) {
    eng::log(
        "Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener in pos=%d self=0x%08x delegate=0x%08x",
        static_cast<int>(pos), static_cast<unsigned>(self), static_cast<unsigned>(delegate));
    tavin::Dialog::onConfirmAnswer(pos, self, delegate);
    eng::log("Java_jp_co_marlox_tavinbase_Dialog_onConfirmClickListener out");
}
