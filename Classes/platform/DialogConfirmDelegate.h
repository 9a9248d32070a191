// The receiver of a confirmation dialog's answer.
#pragma once
#include <memory>

namespace tavin {

// Owned by a shared_ptr, so the host's answer can hold it for its call.
class DialogConfirmDelegate : public std::enable_shared_from_this<DialogConfirmDelegate> {
public:
    // The host's answer; pos is the button the player chose. Kept as the
    // first virtual operation: the host's callback calls exactly this one.
    virtual void onConfirmClick(int pos) = 0;
    // A delegate that goes away forgets its pending dialogs, so a late answer
    // from the host finds nothing instead of a dead object.
    virtual ~DialogConfirmDelegate();
};

}  // namespace tavin
