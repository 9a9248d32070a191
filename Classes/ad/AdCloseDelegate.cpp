// The close delegates' handle table.
#include "ad/AdCloseDelegate.h"

#include "platform/HostHandleTable.h"

namespace tavin {

namespace {
// Never destroyed, so a delegate with static lifetime can still forget itself at exit.
HostHandleTable<AdCloseDelegate>& Delegates() {
    static auto* table = new HostHandleTable<AdCloseDelegate>();
    return *table;
}
}  // namespace

AdCloseDelegate::~AdCloseDelegate() {
    Delegates().forget(this);
}

int AdCloseDelegate::hostHandleOf(AdCloseDelegate* delegate) {
    return Delegates().handleOf(delegate);
}

AdCloseDelegate* AdCloseDelegate::findByHostHandle(int handle) {
    return Delegates().find(handle);
}

}  // namespace tavin
