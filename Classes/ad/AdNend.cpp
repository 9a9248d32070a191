// The nend banner through the banner module.
#include "ad/AdNend.h"

#include "eng/Log.h"

// Drives one nend banner, which the module knows by its screen edge: the two keys are used only by
// prepare(), and later calls pass the position alone.
AdNend::AdNend(const std::string& name, NendModule::POSITION position, const std::string& apiKey,
               const std::string& spotId)
    : AdBaseAdaptor(name), position_(position), apiKey_(apiKey), spotId_(spotId) {
    eng::trace("AdNend::AdNend apiKey=%s spotId=%s", apiKey_.c_str(), spotId_.c_str());
}

void AdNend::prepare() {
    NendModule::createNADView(apiKey_, spotId_, position_);
    // The view has to exist before this call can hide it.
    NendModule::hideNADView(position_);
}

void AdNend::show() {
    NendModule::showNADView(position_);
}

void AdNend::hide() {
    NendModule::hideNADView(position_);
}
