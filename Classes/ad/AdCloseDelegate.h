// What the host tells when a full-screen ad it showed has been closed. The
// host gets the delegate as a handle (platform/HostDelegateTable.h) and hands
// it back with the close, on a thread of its own; a delegate that has gone
// away is no longer found, and one found is held until its call is over.
#pragma once
#include <memory>

namespace tavin {

class AdCloseDelegate : public std::enable_shared_from_this<AdCloseDelegate> {
public:
    // Kept as the first virtual operation: the close callbacks call exactly this one.
    virtual void onAdClosed() = 0;
    virtual ~AdCloseDelegate();

    // The "listener" or "delegate" int of the host calls: one handle for the
    // delegate's life; 0 for no delegate. The delegate must be owned by a
    // shared_ptr, so a close can hold it; one that is not is logged and gets 0.
    // Its owner's last shared_ptr may then go on the host's thread, after a close.
    static int hostHandleOf(AdCloseDelegate* delegate);
    // The live delegate behind a handle the host gave back, held for the
    // call; empty when the handle is unknown or its delegate is gone.
    static std::shared_ptr<AdCloseDelegate> findByHostHandle(int handle);
};

}  // namespace tavin
