// Shared set-up for the tests of the actors that play sounds: a loaded game,
// a simulated audio engine that records what it plays, and coins made the
// way the game makes them, by a tap on a customer.
#pragma once
#include <string>

#include "GameStateFixture.h"
#include "actors/CCustomer.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"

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

    // Customer types by the coins a tap on them pays (a coin per 25 of the price).
    static constexpr int kOneCoin = 0, kEightCoins = 17, kSixteenCoins = 11;

    // A customer of the type standing at `at` on the lower street, tapped on
    // its picture: it pays its coins and books the visit as any tap does.
    // Returns where the picture stood on screen, where the coins start.
    static eng::Vec2 TapCustomer(int type, const eng::Vec2& at) {
        CCustomer customer(false, type, true);
        customer.SetPositionForTest(at);
        const eng::Vec2 picture = customer.GetSprite()->getPosition();
        customer.OnTouchBegan(picture);
        return picture;
    }
};
