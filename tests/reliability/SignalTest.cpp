// The game ended by each signal a terminal, a session or a service manager
// sends to end a program (SIGTERM, SIGINT, SIGHUP, SIGQUIT) while the monkey
// plays and saves: the run ends as a quit does, with exit code 0, its last
// save in the store and the store's journal folded into store.db.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "../engine/ServicesTestDir.h"
#include "SaveLedgerLines.h"
#include "YomiseProcess.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"

namespace {

// The store's values for the keys of a ledger line, as a line of the same form.
std::string StoreLine(const std::string& store, const std::string& ledgerLine) {
    const std::string line = save_ledger::StoreLine(eng::KeyValueStore::openAt(store), ledgerLine);
    eng::KeyValueStore::destroyInstance();
    return line;
}

}  // namespace

TEST(SignalTest, EachSignalThatEndsAProgramEndsTheGameAsAQuitWithItsLastSaveKept) {
    // Unhandled, SIGQUIT would also leave a core file behind.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    eng::setLogQuiet(true);
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesTestDir dir;
        const std::string data = dir / "data", ledger = dir / "ledger.txt", store = data + "/store.db";
        std::filesystem::create_directories(data);
        pid_t pid = yomise_process::Start({"--monkey", "5", "--events", "1000000000", "--monkey-mix",
                                           "saving", "--data-dir", data, "--save-ledger", ledger},
                                          dir / "out.txt");
        ASSERT_GT(pid, 0);
        save_ledger::WaitForASave(ledger);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(::kill(pid, c.signal), 0);
        EXPECT_EQ(yomise_process::Wait(pid), 0) << ServicesTestDir::read(dir / "out.txt");
        EXPECT_LE(std::filesystem::exists(store + "-wal") ? std::filesystem::file_size(store + "-wal") : 0,
                  0u)
            << "the journal is not folded into store.db";
        const std::string last = save_ledger::Last(ledger);
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(StoreLine(store, last), last) << "the store does not hold the last save";
    }
    eng::setLogQuiet(false);
}
