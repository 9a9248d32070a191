// The main scene's layer, for now a small stand-in: a test picture, a marker
// that follows taps, a button that asks the host for the reward video, the
// Back key that asks the host to quit, and the consumption of the host's
// reward report at the start of each frame and at each touch end. The real
// streets, title and loop replace it.
#pragma once
#include "eng/EventDispatcher.h"
#include "eng/Scene.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CGameMain : public eng::Layer {
public:
    // A scene holding one CGameMain layer.
    static eng::Scene* createScene();
    static CGameMain* create();

    bool init() override;
    void update(float dt) override;

private:
    void CreateTestScene();
    void CreateListeners();
    void UpdateHostReward();
    bool OnTouchBegan(eng::Touch* touch, void* event);
    void OnTouchEnded(eng::Touch* touch, void* event);
    void OnKeyReleased(eng::KeyCode key, void* event);

    eng::Sprite* marker = nullptr;      // moves to each tap
    eng::Label* videoButton = nullptr;  // asks the host for the reward video
    bool isFirstFrame = true;           // saved progress is loaded in the first frame
};
