// The icon row's views.
#include "ad/AdNendIconMulti.h"

#include "ad/NendIconModule.h"
#include "eng/Log.h"

// Makes the nend icons as one row: the inherited prepare() calls the override here, which sends
// height and count in one request.
AdNendIconMulti::AdNendIconMulti(const std::string& apiKey, const std::string& spotId, float y, int count)
    : AdNendIcon("nend(icon multi)", apiKey, spotId), y_(y), count_(count) {
    eng::trace("AdNendIconMulti::AdNendIconMulti y=%f count=%d", double(y), count);
}

void AdNendIconMulti::createIconViews() {
    NendIconModule::createNADIconViewMulti(y_, count_);
}
