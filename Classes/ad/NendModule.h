// Our stand-in for the nend plug-in's banner module: the native side of the
// host's net.nend.NendModule.NendModule class, one banner view per screen
// edge.
#pragma once
#include <string>

class NendModule {
public:
    enum POSITION { POSITION_TOP = 0, POSITION_BOTTOM = 1 };

    static void createNADView(const std::string& apiKey, const std::string& spotId, POSITION position);
    static void showNADView(POSITION position);
    static void hideNADView(POSITION position);
};
