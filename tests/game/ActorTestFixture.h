// Shared set-up for the tests of the actors that play sounds: a loaded game
// and a simulated audio engine that records what it plays.
#pragma once
#include <string>

#include "GameStateFixture.h"
#include "eng/AudioEngine.h"

class ActorTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        eng::AudioEngine::setSimulated(true);
        eng::AudioEngine::getInstance()->clearHistory();
        gm()->DataLoad();
    }

    // Plays of the named effect as the game plays effects: once, at pitch 1,
    // pan 0 and gain 1.
    static int Plays(const std::string& name) {
        int n = 0;
        for (const auto& r : eng::AudioEngine::getInstance()->getEffectHistory())
            n += r.name == name && !r.loop && r.pitch == 1.0f && r.pan == 0.0f && r.gain == 1.0f;
        return n;
    }
};
