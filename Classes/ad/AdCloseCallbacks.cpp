// The close callbacks: the adaptor named for the log, the delegate of the
// expected kind told.
#include "ad/AdCloseCallbacks.h"

#include <memory>
#include <string>

#include "ad/AdAppliPromotionWallDelegate.h"
#include "ad/AdBaseAdaptor.h"
#include "ad/AdBaseIntestitialAdaptorDelegate.h"
#include "eng/Log.h"

namespace {

// The adaptor may have gone already (the walls are shown by temporaries);
// its delegate is told all the same.
void NoteAdaptor(const char* who, jint self) {
    std::string name;
    if (tavin::AdBaseAdaptor::nameOfHostHandle(self, name)) {
        eng::trace("%s: %s closed", who, name.c_str());
    } else {
        eng::log("%s: self=0x%08x is no live adaptor", who, static_cast<unsigned>(self));
    }
}

template <class Delegate>
void Closed(const char* who, jint self, jint delegate) {
    eng::trace("%s in self=0x%08x delegate=0x%08x", who, static_cast<unsigned>(self),
               static_cast<unsigned>(delegate));
    NoteAdaptor(who, self);
    if (delegate != 0) {
        // Held for the call: an owner on the main thread may let go of it meanwhile.
        std::shared_ptr<tavin::AdCloseDelegate> held = tavin::AdCloseDelegate::findByHostHandle(delegate);
        auto* target = dynamic_cast<Delegate*>(held.get());
        if (target != nullptr) {
            target->onAdClosed();
        } else {
            eng::log("%s: close for an unknown delegate ignored (delegate=0x%08x)", who,
                     static_cast<unsigned>(delegate));
        }
    }
    eng::trace("%s out", who);
}

}  // namespace

extern "C" {

// The Java runtime finds this function by its exported name, which spells out the package, class
// and method, so renaming it on one side alone breaks the link.
JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial(JNIEnv*, jclass,
                                                                                             jint self,
                                                                                             jint delegate) {
    Closed<tavin::AdBaseIntestitialAdaptorDelegate>(
        "Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial", self, delegate);
}

JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_adaptors_AdIMobileAdaptor_onClosedInterstitial(
    JNIEnv*, jclass, jint self, jint delegate) {
    Closed<tavin::AdBaseIntestitialAdaptorDelegate>(
        "Java_jp_co_marlox_ondrel_adaptors_AdIMobileAdaptor_onClosedInterstitial", self, delegate);
}

JNIEXPORT void JNICALL
Java_jp_co_marlox_ondrel_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(JNIEnv*, jclass,
                                                                                           jint self,
                                                                                           jint delegate) {
    // The wall has its own delegate type, so an interstitial listener is refused here.
    Closed<AdAppliPromotionWallDelegate>(
        "Java_jp_co_marlox_ondrel_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall", self,
        delegate);
}

}  // extern "C"
