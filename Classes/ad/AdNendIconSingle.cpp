// The single icon's view.
#include "ad/AdNendIconSingle.h"

#include "ad/NendIconModule.h"
#include "eng/Log.h"

// Makes one nend icon at a fixed point: the inherited prepare() calls the override here, so
// positions from addIconPos() play no part.
AdNendIconSingle::AdNendIconSingle(const std::string& apiKey, const std::string& spotId, float x, float y)
    : AdNendIcon("nend(icon single)", apiKey, spotId), x_(x), y_(y) {
    eng::trace("AdNendIconSingle::AdNendIconSingle x=%f y=%f", double(x), double(y));
}

void AdNendIconSingle::createIconViews() {
    NendIconModule::createNADIconViewSingle(x_, y_);
}
