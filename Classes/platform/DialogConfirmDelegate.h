// The receiver of a confirmation dialog's answer.
#pragma once

namespace tavin {

class DialogConfirmDelegate {
public:
    // The host's answer; pos is the button the player chose. Kept as the
    // first virtual operation: the host's callback calls exactly this one.
    virtual void onConfirmClick(int pos) = 0;
    // A delegate that goes away forgets its pending dialogs, so a late answer
    // from the host finds nothing instead of a dead object.
    virtual ~DialogConfirmDelegate();
};

}  // namespace tavin
