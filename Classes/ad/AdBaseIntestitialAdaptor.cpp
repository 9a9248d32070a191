// The listener's handle for the host.
#include "ad/AdBaseIntestitialAdaptor.h"

#include "ad/AdBaseIntestitialAdaptorDelegate.h"

namespace tavin {

int AdBaseIntestitialAdaptor::getListenerHostHandle() const {
    return AdCloseDelegate::hostHandleOf(listener_);
}

}  // namespace tavin
