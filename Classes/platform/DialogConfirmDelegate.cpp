// Clean-up of a delegate's pending dialogs.
#include "platform/DialogConfirmDelegate.h"

#include "platform/Dialog.h"

namespace tavin {

DialogConfirmDelegate::~DialogConfirmDelegate() {
    Dialog::forgetDelegate(this);
}

}  // namespace tavin
