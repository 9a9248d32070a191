// The icon module's host calls and pixel positions.
#include "ad/NendIconModule.h"

#include "ad/AdHostCall.h"
#include "ad/AdScreen.h"

using tavin::AdHostCall;
using tavin::AdScreen;

namespace {
// Turns the nend icon requests into static calls on one host class, changing design units to frame
// pixels on the way. Nothing is kept here and no handle comes back, so loading, showing and hiding
// name no single icon. Callers keep the order of loader, views, then load, as
// AdNendIcon::prepare() does.
const char* const kClass = "net/nend/NendModule/NendIconModule";
}

void NendIconModule::createIconLoader(const std::string& apiKey, const std::string& spotId) {
    // Both arguments are strings, so the signature cannot tell a swapped pair: the key goes first,
    // then the spot.
    AdHostCall::callVoid("NendIconModule::createIconLoader", kClass, "createIconLoader",
                         "(Ljava/lang/String;Ljava/lang/String;)V", apiKey, spotId);
}

void NendIconModule::createNADIconView(float x, float y) {
    createAt("NendIconModule::createNADIconView", "createNADIconView", x, y);
}

void NendIconModule::createNADIconViewSingle(float x, float y) {
    createAt("NendIconModule::createNADIconViewSingle", "createNADIconViewSingle", x, y);
}

void NendIconModule::createAt(const char* who, const char* method, float x, float y) {
    // x scales with the frame width and y with its height, each by its own function; they go over
    // as floats, untruncated.
    AdHostCall::callVoid(who, kClass, method, "(FF)V", AdScreen::iconColumnPixelX(x),
                         AdScreen::iconRowPixelY(y));
}

void NendIconModule::createNADIconViewMulti(float y, int count) {
    // Only the height needs converting, as the host gets a count instead of columns.
    const float posy = AdScreen::iconRowPixelY(y);
    eng::trace("NendIconModule::createNADIconViewMulti posy=%f", double(posy));
    AdHostCall::callVoid("NendIconModule::createNADIconViewMulti", kClass, "createNADIconViewMulti", "(FI)V",
                         posy, count);
}

void NendIconModule::loadNADIconView() {
    AdHostCall::callVoid("NendIconModule::loadNADIconView", kClass, "loadNADIconView", "()V");
}

void NendIconModule::showNADIconView() {
    AdHostCall::callVoid("NendIconModule::showNADIconView", kClass, "showNADIconView", "()V");
}

void NendIconModule::hideNADIconView() {
    AdHostCall::callVoid("NendIconModule::hideNADIconView", kClass, "hideNADIconView", "()V");
}
