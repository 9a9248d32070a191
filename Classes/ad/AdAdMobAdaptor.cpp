// The AdMob banner's host calls.
#include "ad/AdAdMobAdaptor.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Chooses between two sets of static host methods, top or bottom, by a flag fixed at construction,
// so prepare, show and hide of one adaptor address the same banner.
AdAdMobAdaptor::AdAdMobAdaptor(const std::string& unitId, int position)
    : AdBaseAdaptor("AdMob"), unitId_(unitId), top_(position == POSITION_TOP) {
    eng::trace("AdAdMobAdaptor::AdAdMobAdaptor unitId=%s position=%d", unitId_.c_str(), position);
}

void AdAdMobAdaptor::prepare() {
    AdHostCall::callVoid("AdAdMobAdaptor::prepare", AdHostCall::kAdMobClass,
                         top_ ? "prepareAdMobBannerTop" : "prepareAdMobBannerBottom", "(Ljava/lang/String;)V",
                         unitId_);
}

void AdAdMobAdaptor::show() {
    // No unit id or handle goes along, so two adaptors with the same position drive the same host
    // method.
    AdHostCall::callVoid("AdAdMobAdaptor::show", AdHostCall::kAdMobClass, top_ ? "showTop" : "showBottom",
                         "()V");
}

void AdAdMobAdaptor::hide() {
    AdHostCall::callVoid("AdAdMobAdaptor::hide", AdHostCall::kAdMobClass, top_ ? "hideTop" : "hideBottom",
                         "()V");
}
