// Shared set-up for the customer and spawning tests: seeds chosen so that
// the next draws of the game's source take given values, stalls to build,
// customers loaded onto the streets, and counts over the customer tables.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "actors/CCustomer.h"
#include "state/CRandom.h"

class CustomerTest : public GameStateTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // Seeds the game's source with the first seed whose fresh draws satisfy
    // `wanted` (which makes the same draws on its own CRandom).
    static void SeedWhere(const std::function<bool(CRandom&)>& wanted) {
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            CRandom probe;
            probe.Seed(seed);
            if (wanted(probe)) {
                gm()->SeedRandom(seed);
                return;
            }
        }
        FAIL() << "no seed gives the wanted draws";
    }

    // Ends the game and starts a new process on an empty store.
    static void FreshGame() {
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        GameManager::GetInstance();
    }

    static void BuildStalls(const std::vector<int>& levels) {
        for (int shop = 0; shop < int(levels.size()); ++shop) {
            for (int k = 0; k < levels[shop]; ++k) gm()->AddShopLv(shop);
        }
    }

    // A saved game with these customers on the streets, loaded.
    static void LoadStreets(const std::vector<int>& upper, const std::vector<int>& lower,
                            StoreMap extra = {}) {
        extra["save"] = I(1);
        extra["upNowCustomerNum"] = I(int(upper.size()));
        extra["downNowCustomerNum"] = I(int(lower.size()));
        for (size_t k = 0; k < upper.size(); ++k) extra[N("upCustomerType", int(k) + 1)] = I(upper[k]);
        for (size_t k = 0; k < lower.size(); ++k) extra[N("downCustomerType", int(k) + 1)] = I(lower[k]);
        Write(extra);
        gm()->DataLoad();
    }

    static std::vector<CCustomer*> Customers(bool upper) {
        std::vector<CCustomer*> out;
        for (int i = 0; i < GameManager::kStreetSlots; ++i) {
            if (CCustomer* c = gm()->GetCustomerPtr(upper, i))
                out.push_back(c);
        }
        return out;
    }

    static int CountCustomers() { return int(Customers(true).size() + Customers(false).size()); }

    static int CountCoins() {
        int n = 0;
        for (int i = 0; i < GameManager::kMoneySlots; ++i) n += gm()->GetMoneyPtr(i) != nullptr;
        return n;
    }
};
