// The icon row's preparation with its pixel row.
#include "ad/AdIMobileIconMulti.h"

#include "ad/AdHostCall.h"
#include "ad/AdScreen.h"

using tavin::AdHostCall;

// Adds a row height and an icon count to an i-mobile placement. Only prepare() is replaced, as
// show and hide need just the three ids and keep going through callPlacement.
AdIMobileIconMulti::AdIMobileIconMulti(int publisherId, int mediaId, int spotId, bool testMode, float y,
                                       int count)
    : AdIMobile("imobile(icon multi)", "IconMulti", publisherId, mediaId, spotId, testMode),
      y_(y),
      count_(count) {
    eng::trace("AdIMobileIconMulti::AdIMobileIconMulti y=%f count=%d", double(y), count);
}

void AdIMobileIconMulti::prepare() {
    // The cast drops the fraction, since the host method takes five ints: 120.9 becomes 120.
    const int pixelY = static_cast<int>(tavin::AdScreen::iconRowPixelY(y_));
    AdHostCall::callVoid("AdIMobileIconMulti::prepare", AdHostCall::kIMobileClass,
                         "prepareAdIMobileIconMulti", "(IIIII)V", publisherId_, mediaId_, spotId_, pixelY,
                         count_);
}
