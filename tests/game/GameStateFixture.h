// Shared set-up for the game-state tests: a fresh in-memory store, a fixed
// clock, a new GameManager, and a record of the log lines.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "state/GameManager.h"

// One stored value as the store keeps it.
struct Stored {
    eng::KeyValueStore::Type type;
    double value;
    bool operator==(const Stored& o) const { return type == o.type && value == o.value; }
};
using StoreMap = std::map<std::string, Stored>;

inline std::ostream& operator<<(std::ostream& os, const Stored& s) {
    const char* names[] = {"int", "bool", "float"};
    return os << names[int(s.type)] << ' ' << s.value;
}

class GameStateTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;
    using Type = eng::KeyValueStore::Type;

    void SetUp() override {
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        GameManager::SetRealTimeSource([] { return kNow; });
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        GameManager::InitZukanData();
    }

    void TearDown() override {
        GameManager::DestroyInstanceForTest();
        GameManager::SetRealTimeSource(nullptr);
        eng::setLogListener(nullptr);
        eng::drainAutoreleasePool();  // actors' sprites, as the director does each frame
    }

    static GameManager* gm() { return GameManager::GetInstance(); }
    static eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

    // The process ends and starts again on the same store.
    static GameManager* Restart() {
        GameManager::DestroyInstanceForTest();
        GameManager* g = GameManager::GetInstance();
        g->DataLoad();
        return g;
    }

    static void Write(const StoreMap& values) {
        for (const auto& kv : values) {
            if (kv.second.type == Type::INT)
                store()->setIntegerForKey(kv.first, int(kv.second.value));
            if (kv.second.type == Type::BOOL)
                store()->setBoolForKey(kv.first, kv.second.value != 0);
            if (kv.second.type == Type::FLOAT)
                store()->setFloatForKey(kv.first, float(kv.second.value));
        }
    }

    static StoreMap Snapshot() {
        StoreMap out;
        for (const auto& kv : store()->entries()) out[kv.first] = {kv.second.type, kv.second.number};
        return out;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logs) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

public:
    // Stored values and key names, also for the tables outside the fixture.
    static Stored I(int v) { return {Type::INT, double(v)}; }
    static Stored B(bool v) { return {Type::BOOL, v ? 1.0 : 0.0}; }
    static Stored F(float v) { return {Type::FLOAT, double(v)}; }
    static std::string N(const char* family, int n) { return family + std::to_string(n); }

protected:
    std::vector<std::string> logs;
};
