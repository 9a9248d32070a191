// The reward wall's host calls, with the trigger's pixel rectangle.
#include "ad/AdAppliPromotionWall.h"

#include "ad/AdAppliPromotionWallDelegate.h"
#include "ad/AdHostCall.h"
#include "ad/AdScreen.h"

using tavin::AdHostCall;

namespace {
// Forwards the wall and its trigger button to static host methods, with the media id in each call.
// The wall's show adds two handles, its own and the delegate's, for the close report. The button
// is handled apart from the wall: dispTrigger gives the host its rectangle, and showTrigger and
// hideTrigger then name it by the same trigger id.
const char* const kTriggerSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
}

AdAppliPromotionWall::AdAppliPromotionWall(const std::string& mediaId, AdAppliPromotionWallDelegate* delegate)
    : AdBaseAdaptor("applipromotion (wall)"), mediaId_(mediaId), delegate_(delegate) {
    eng::trace("AdAppliPromotionWall::AdAppliPromotionWall mediaId=%s delegate=%s", mediaId_.c_str(),
               delegate ? "yes" : "none");
}

void AdAppliPromotionWall::prepare() {
    AdHostCall::callVoid("AdAppliPromotionWall::prepare", AdHostCall::kAppliPromotionClass, "prepare",
                         "(Ljava/lang/String;)V", mediaId_);
}

void AdAppliPromotionWall::show() {
    // The signature must match the arguments in order: one string, then two ints. A null delegate
    // becomes 0, which the close callback takes as nobody to tell.
    AdHostCall::callVoid("AdAppliPromotionWall::show", AdHostCall::kAppliPromotionClass, "disp",
                         "(Ljava/lang/String;II)V", mediaId_, getHostHandle(),
                         tavin::AdCloseDelegate::hostHandleOf(delegate_));
}

void AdAppliPromotionWall::dispTrigger(const std::string& triggerId, int x, int y, int width, int height) {
    eng::trace("AdAppliPromotionWall::dispTrigger triggerId=%s x=%d y=%d width=%d height=%d",
               triggerId.c_str(), x, y, width, height);
    // The host is given pixels, so the design rectangle is converted first; the trace above shows
    // the design values, the host call's own trace the converted ones.
    const tavin::AdScreen::PixelRect r = tavin::AdScreen::triggerRect(x, y, width, height);
    AdHostCall::callVoid("AdAppliPromotionWall::dispTrigger", AdHostCall::kAppliPromotionClass, "dispTrigger",
                         "(Ljava/lang/String;Ljava/lang/String;IIII)V", mediaId_, triggerId, r.x, r.y,
                         r.width, r.height);
}

void AdAppliPromotionWall::showTrigger(const std::string& triggerId) {
    AdHostCall::callVoid("AdAppliPromotionWall::showTrigger", AdHostCall::kAppliPromotionClass, "showTrigger",
                         kTriggerSignature, mediaId_, triggerId);
}

void AdAppliPromotionWall::hideTrigger(const std::string& triggerId) {
    AdHostCall::callVoid("AdAppliPromotionWall::hideTrigger", AdHostCall::kAppliPromotionClass, "hideTrigger",
                         kTriggerSignature, mediaId_, triggerId);
}
