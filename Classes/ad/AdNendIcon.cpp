// The nend icons through the icon module.
#include "ad/AdNendIcon.h"

#include "ad/NendIconModule.h"
#include "eng/Log.h"

// Takes nend icons through a fixed sequence in prepare(): loader, views, load, hide. Subclasses
// replace only createIconViews(), so that order holds for them too.
AdNendIcon::AdNendIcon(const std::string& apiKey, const std::string& spotId)
    : AdNendIcon("nend(icon)", apiKey, spotId) {}

AdNendIcon::AdNendIcon(const std::string& name, const std::string& apiKey, const std::string& spotId)
    : AdBaseAdaptor(name), apiKey_(apiKey), spotId_(spotId) {
    eng::trace("AdNendIcon::AdNendIcon apiKey=%s spotId=%s", apiKey_.c_str(), spotId_.c_str());
}

// A position added after prepare() has no view until prepare() runs again.
void AdNendIcon::addIconPos(const eng::Vec2& position) {
    positions_.push_back(position);
}

void AdNendIcon::prepare() {
    NendIconModule::createIconLoader(apiKey_, spotId_);
    createIconViews();
    NendIconModule::loadNADIconView();
    hide();
}

void AdNendIcon::createIconViews() {
    // With no positions this makes no view, though prepare() still creates and loads the loader.
    for (const eng::Vec2& p : positions_) NendIconModule::createNADIconView(p.x, p.y);
}

void AdNendIcon::show() {
    NendIconModule::showNADIconView();
}

void AdNendIcon::hide() {
    NendIconModule::hideNADIconView();
}
