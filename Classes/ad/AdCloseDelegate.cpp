// The close delegates' handle table.
#include "ad/AdCloseDelegate.h"

#include "eng/Log.h"
#include "platform/HostDelegateTable.h"

namespace tavin {

namespace {
// Never destroyed, so a delegate with static lifetime can still forget itself at exit.
HostDelegateTable<AdCloseDelegate>& Delegates() {
    static auto* table = new HostDelegateTable<AdCloseDelegate>();
    return *table;
}
}  // namespace

AdCloseDelegate::~AdCloseDelegate() {
    Delegates().forget(this);
}

int AdCloseDelegate::hostHandleOf(AdCloseDelegate* delegate) {
    const int handle = Delegates().handleOf(delegate);
    if (delegate != nullptr && handle == 0)
        eng::log("AdCloseDelegate: a delegate owned by no shared_ptr is not handed to the host");
    return handle;
}

std::shared_ptr<AdCloseDelegate> AdCloseDelegate::findByHostHandle(int handle) {
    return Delegates().find(handle);
}

}  // namespace tavin
