// Our stand-in for the nend plug-in's icon module: the native side of the
// host's net.nend.NendModule.NendIconModule class. One loader fills the icon
// views made since it was created; positions are design units, the host
// gets pixels with a top-left origin.
#pragma once
#include <string>

class NendIconModule {
public:
    static void createIconLoader(const std::string& apiKey, const std::string& spotId);
    static void createNADIconView(float x, float y);
    static void createNADIconViewSingle(float x, float y);
    // A row of count icons across the screen at height y.
    static void createNADIconViewMulti(float y, int count);
    static void loadNADIconView();
    static void showNADIconView();
    static void hideNADIconView();

private:
    static void createAt(const char* who, const char* method, float x, float y);
};
