// The i-mobile placements' host calls.
#include "ad/AdIMobile.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Forwards prepare, show and hide of an i-mobile placement to static host methods. The three
// differ only in the method name that callPlacement builds, and each sends the ids fixed at
// construction.
AdIMobile::AdIMobile(const std::string& name, const std::string& placement, int publisherId, int mediaId,
                     int spotId, bool testMode)
    : AdBaseAdaptor(name),
      placement_(placement),
      publisherId_(publisherId),
      mediaId_(mediaId),
      spotId_(spotId),
      testMode_(testMode) {
    eng::trace("AdIMobile::AdIMobile pubId=%d mediaId=%d spotId=%d testMode=%s", publisherId, mediaId, spotId,
               testMode ? "true" : "false");
}

void AdIMobile::prepare() {
    callPlacement("AdIMobile::prepare", "prepare");
}

void AdIMobile::show() {
    callPlacement("AdIMobile::show", "show");
}

void AdIMobile::hide() {
    callPlacement("AdIMobile::hide", "hide");
}

void AdIMobile::callPlacement(const char* who, const char* verb) const {
    // The verb "show" with the placement "BannerTop" gives "showAdIMobileBannerTop"; the
    // std::string in the middle is needed because two char pointers cannot be added.
    const std::string method = verb + std::string("AdIMobile") + placement_;
    AdHostCall::callVoid(who, AdHostCall::kIMobileClass, method.c_str(), "(III)V", publisherId_, mediaId_,
                         spotId_);
}
