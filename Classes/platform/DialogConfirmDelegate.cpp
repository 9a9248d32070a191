// Clean-up of a delegate's pending dialogs.
#include "DialogConfirmDelegate.h"

#include "Dialog.h"

namespace tavin {

DialogConfirmDelegate::~DialogConfirmDelegate() { Dialog::forgetDelegate(this); }

}  // namespace tavin
