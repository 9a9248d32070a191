// The game killed with SIGKILL at random moments while the monkey plays and
// saves, again and again on the same data folder. After each kill the store
// passes SQLite's integrity check, the game's own open finds nothing to move
// aside, and the store holds one save whole: the money, levels and collection
// of the save the ledger names last, or of the one before it when the kill
// came before the last one committed. YOMISE_KILLS sets how many kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "../engine/ServicesTestDir.h"
#include "SaveLedgerLines.h"
#include "YomiseProcess.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"

namespace {

int KillCount() {
    const char* n = std::getenv("YOMISE_KILLS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 24;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return verdict;
}

bool AnythingMovedAside(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos || name.find(".foreign-") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

TEST(KillTest, EveryKillLeavesTheStoreWithOneWholeSave) {
    ServicesTestDir dir;
    const std::string data = dir / "data", ledger = dir / "ledger.txt", store = data + "/store.db";
    std::filesystem::create_directories(data);
    std::mt19937 random(20240701);
    int matchedLast = 0, matchedBefore = 0;
    eng::setLogQuiet(true);
    for (int round = 0; round < KillCount(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        const size_t before = save_ledger::Lines(ledger).size();
        const std::vector<std::string> args = {"--monkey",      std::to_string(100 + round),
                                               "--events",      "1000000000",
                                               "--monkey-mix",  "saving",
                                               "--data-dir",    data,
                                               "--save-ledger", ledger};
        pid_t pid = yomise_process::Start(args, dir / "out.txt");
        ASSERT_GT(pid, 0);
        // Mostly while it plays; now and then while it is still starting.
        if (random() % 8 != 0)
            save_ledger::WaitForASave(ledger, before);
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 600));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        ASSERT_EQ(yomise_process::Wait(pid), -1) << ServicesTestDir::read(dir / "out.txt");

        ASSERT_EQ(IntegrityCheck(store), "ok");
        eng::KeyValueStore::openAt(store);
        ASSERT_FALSE(AnythingMovedAside(data));
        const std::vector<std::string> saves = save_ledger::Lines(ledger);
        if (!eng::KeyValueStore::getInstance()->hasKey("save")) {
            EXPECT_LE(saves.size(), 1u) << "saves were committed but the store has none";
        } else {
            ASSERT_FALSE(saves.empty());
            const std::string held = save_ledger::StoreLine(eng::KeyValueStore::getInstance(), saves.back());
            const bool last = held == saves.back();
            const bool previous = saves.size() > 1 && held == saves[saves.size() - 2];
            EXPECT_TRUE(last || previous) << "the store holds " << held << "\nlast save: " << saves.back();
            matchedLast += last;
            matchedBefore += previous && !last;
        }
        eng::KeyValueStore::destroyInstance();
    }
    eng::setLogQuiet(false);
    std::printf(
        "kill test: %d kills, %zu saves; the store held the last save %d times, the one before %d times\n",
        KillCount(), save_ledger::Lines(ledger).size(), matchedLast, matchedBefore);
}
