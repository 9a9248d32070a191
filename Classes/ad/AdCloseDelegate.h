// What the host tells when a full-screen ad it showed has been closed. The
// host gets the delegate as a handle (platform/HostHandleTable.h) and hands
// it back with the close; a delegate that has gone away is no longer found.
#pragma once
namespace tavin {

class AdCloseDelegate {
public:
    // Kept as the first virtual operation: the close callbacks call exactly this one.
    virtual void onAdClosed() = 0;
    virtual ~AdCloseDelegate();

    // The "listener" or "delegate" int of the host calls: one handle for the
    // delegate's life; 0 for no delegate.
    static int hostHandleOf(AdCloseDelegate* delegate);
    // The live delegate behind a handle the host gave back; nullptr when the
    // handle is unknown or its delegate is gone.
    static AdCloseDelegate* findByHostHandle(int handle);
};

}  // namespace tavin
