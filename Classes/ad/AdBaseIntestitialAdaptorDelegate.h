// The listener of an interstitial adaptor, told when the player has closed
// the interstitial.
#pragma once
#include "ad/AdCloseDelegate.h"

namespace tavin {

class AdBaseIntestitialAdaptorDelegate : public AdCloseDelegate {};

}  // namespace tavin
