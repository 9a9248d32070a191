// An adaptor for a full-screen ad, with the listener that hears of its close.
#pragma once
#include <string>

#include "ad/AdBaseAdaptor.h"

namespace tavin {

class AdBaseIntestitialAdaptorDelegate;

class AdBaseIntestitialAdaptor : public AdBaseAdaptor {
public:
    explicit AdBaseIntestitialAdaptor(const std::string& name) : AdBaseAdaptor(name) {}
    // Not owned; nullptr for none. A listener that goes away is unset first;
    // a close that the host reports after it has gone is dropped.
    void setListener(AdBaseIntestitialAdaptorDelegate* listener) { listener_ = listener; }
    AdBaseIntestitialAdaptorDelegate* getListener() const { return listener_; }

protected:
    // The "listener" int of the host calls.
    int getListenerHostHandle() const;

private:
    AdBaseIntestitialAdaptorDelegate* listener_ = nullptr;
};

}  // namespace tavin
