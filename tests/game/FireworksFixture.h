// Shared set-up for the fireworks and day-change tests: the game state of
// GameStateTest, a running scene that the dots are added to, and the dot
// picture as a frame of its own, so nothing is logged as missing.
#pragma once
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "RewardPictures.h"
#include "actors/CFireworksManager.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/Scene.h"

class FireworksTest : public GameStateTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kOverviewScroll = -1581.0f;  // the scroll offset at the overview

    void SetUp() override {
        GameStateTest::SetUp();
        eng::setLogQuiet(true);  // the sounds are not on the search path here
        eng::AudioEngine::setSimulated(true);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        gm()->SeedRandom(3608);
        gm()->SetScreenVectorY(kOverviewScroll);
    }

    // The shells leave the scene before the director takes it down.
    void TearDown() override {
        GameStateTest::TearDown();
        eng::Director::destroyInstance();
        eng::AudioEngine::destroyInstance();
        eng::setLogQuiet(false);
    }

    int SceneNodes() const { return static_cast<int>(scene->getChildren().size()); }

    // Every node below the scene, the shells' layers and their dots alike.
    std::vector<eng::Node*> AllNodes() const {
        std::vector<eng::Node*> out(scene->getChildren());
        for (size_t i = 0; i < out.size(); ++i) {
            for (eng::Node* child : out[i]->getChildren()) out.push_back(child);
        }
        return out;
    }

    static int Heard(const std::string& name) {
        int n = 0;
        for (const auto& e : eng::AudioEngine::getInstance()->getEffectHistory()) n += e.name == name;
        return n;
    }

    static int BurstSounds() { return Heard("SE_005A.mp3") + Heard("SE_005B.mp3") + Heard("SE_005C.mp3"); }

    static void Run(CFireworksManager& shell, int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) shell.Update(dt);
    }

    eng::Scene* scene = nullptr;  // owned by the director
    RewardPictures pictures{{"EF_hanabi.png"}};
};
