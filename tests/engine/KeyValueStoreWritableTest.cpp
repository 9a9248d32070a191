// The settings store where it cannot write: files that are not regular files,
// files that cannot be written, and a full disk. Each is said (the reason,
// and a listener called when saving stops and when it works again), the
// values stay in memory, and what was kept is saved once the store can be
// written, but never over a file that changed meanwhile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "FullDiskVfs.h"
#include "KeyValueStoreFixture.h"

using eng::KeyValueStore;

namespace {

const uid_t kNobody = 65534;

// Runs body in a child process, its failures failing the test, and kills it
// when it has not finished in 10 s (a blocked open never returns).
// Unprivileged, the child runs as a user without privileges, since root
// writes read-only files all the same.
void inChild(const std::string& folder, bool unprivileged, const std::function<void()>& body) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (unprivileged && geteuid() == 0 &&
            (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::fprintf(stderr, "cannot become an unprivileged user\n");
            _exit(2);
        }
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the child hangs";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's part failed";
}

// A store that holds money 12000, then made read-only.
void makeReadOnlyStore(const std::string& path) {
    KeyValueStore::openAt(path)->setIntegerForKey("money", 12000);
    KeyValueStore::getInstance()->flush();
    KeyValueStore::destroyInstance();
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
}

bool isWritableMode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0;
}

// Every transition the store reports, "" for saving again.
struct SaveEvents {
    std::vector<std::string> seen;
    SaveEvents() {
        KeyValueStore::setSaveListener([this](const std::string& failure) { seen.push_back(failure); });
    }
    ~SaveEvents() { KeyValueStore::setSaveListener(nullptr); }
};

}  // namespace

// A FIFO would block the first read for ever (no window would ever open); a
// FIFO journal would take every commit and keep none.
TEST_F(KeyValueStoreTest, FileThatIsNotARegularFileIsRefusedBeforeAnythingOpensIt) {
    for (const char* name : {"store.db", "store.db-wal", "store.db-shm"}) {
        SCOPED_TRACE(name);
        ServicesTestDir folder;
        const std::string path = folder / "store.db", fifo = folder / name;
        if (std::string(name) != "store.db") {
            KeyValueStore::openAt(path)->setIntegerForKey("money", 12000);
            KeyValueStore::getInstance()->flush();
            KeyValueStore::destroyInstance();
        }
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        inChild(folder.path(), false, [&] {
            logged.clear();
            EXPECT_TRUE(KeyValueStore::openAt(path)->isInMemory());
            EXPECT_TRUE(loggedWith("is not a regular file")) << (logged.empty() ? "" : logged[0]);
        });
        KeyValueStore::destroyInstance();
        struct stat st {};
        EXPECT_TRUE(::stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the FIFO is left as it was";
        if (std::string(name) != "store.db") {
            EXPECT_EQ(rowsOfFileAlone(path).at("money"), "12000");
        }
    }
}

// A store that cannot be written is one that cannot be opened: its values
// are read and kept in memory, nothing it cannot write is left behind
// (SQLite makes the journals it creates as read-only as the database), and
// the first flush after it can be written again saves what memory holds.
TEST_F(KeyValueStoreTest, ReadOnlyStoreKeepsItsValuesAndIsSavedOnceItCanBeWritten) {
    inChild(dir.path(), true, [&] {
        const std::string path = dbPath();
        ASSERT_NO_FATAL_FAILURE(makeReadOnlyStore(path));
        SaveEvents events;
        KeyValueStore* s = open();
        EXPECT_TRUE(s->isInMemory());
        EXPECT_EQ(s->getIntegerForKey("money"), 12000);
        EXPECT_NE(s->saveFailure(), "");
        EXPECT_TRUE(loggedWith("cannot be written")) << (logged.empty() ? "" : logged[0]);
        for (const char* journal : {"store.db-wal", "store.db-shm"}) {
            EXPECT_TRUE(isWritableMode(dir / journal)) << journal;
        }
        s->setIntegerForKey("money", 13000);
        s->flush();
        EXPECT_TRUE(s->isInMemory());
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        s->setIntegerForKey("shopLv1", 5);
        s->flush();
        EXPECT_FALSE(s->isInMemory());
        EXPECT_EQ(s->saveFailure(), "");
        EXPECT_EQ(events.seen, std::vector<std::string>{""});
        EXPECT_TRUE(s->checkpoint());
        auto rows = rowsOfFileAlone(path);
        EXPECT_EQ(rows["money"], "13000");
        EXPECT_EQ(rows["shopLv1"], "5");
    });
}

// A read-only journal left beside a writable store is one SQLite makes anew
// once a connection to the store closes: the store opens and saves.
TEST_F(KeyValueStoreTest, ReadOnlyJournalLeftByAnEarlierRunDoesNotStopTheSaves) {
    for (const char* journal : {"store.db-wal", "store.db-shm"}) {
        SCOPED_TRACE(journal);
        ServicesTestDir folder;
        inChild(folder.path(), true, [&] {
            const std::string path = folder / "store.db";
            KeyValueStore::openAt(path)->setIntegerForKey("money", 12000);
            KeyValueStore::getInstance()->flush();
            KeyValueStore::destroyInstance();
            ASSERT_EQ(chmod(folder.write(journal, "").c_str(), 0444), 0);
            KeyValueStore* s = KeyValueStore::openAt(path);
            EXPECT_FALSE(s->isInMemory());
            EXPECT_EQ(s->getIntegerForKey("money"), 12000);
            s->setIntegerForKey("money", 13000);
            s->flush();
            EXPECT_EQ(s->saveFailure(), "");
            EXPECT_TRUE(s->checkpoint());
            EXPECT_EQ(rowsOfFileAlone(path)["money"], "13000");
        });
    }
}

// What memory holds began as the file's rows; a file changed while it could
// not be written is someone else's now and is not written over.
TEST_F(KeyValueStoreTest, StoreChangedWhileItCouldNotBeWrittenIsNotWrittenOver) {
    inChild(dir.path(), true, [&] {
        const std::string path = dbPath();
        ASSERT_NO_FATAL_FAILURE(makeReadOnlyStore(path));
        KeyValueStore* s = open();
        ASSERT_TRUE(s->isInMemory());
        ASSERT_EQ(std::remove(path.c_str()), 0);
        sql(path,
            "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value); INSERT INTO kv VALUES('money', 0, "
            "1);");
        s->setIntegerForKey("money", 13000);
        s->flush();
        EXPECT_TRUE(s->isInMemory());
        EXPECT_TRUE(loggedWith("changed")) << logged.back();
        EXPECT_EQ(rowsOfFileAlone(path).at("money"), "1");
    });
}

// Full from the first flush to the last: every flush fails and is retried,
// the listener hears once that saving stopped and once that it works again.
TEST_F(KeyValueStoreTest, FullDiskFailsEachFlushIsSaidOnceAndSavedWhenThereIsRoom) {
    FullDiskVfs disk;
    SaveEvents events;
    KeyValueStore* s = open();
    s->setIntegerForKey("money", 1);
    s->flush();
    EXPECT_EQ(s->saveFailure(), "");
    disk.setFull(true);
    for (int money = 2; money <= 4; ++money) {
        s->setIntegerForKey("money", money);
        s->flush();
        EXPECT_NE(s->saveFailure().find("full"), std::string::npos) << s->saveFailure();
    }
    EXPECT_EQ(events.seen, std::vector<std::string>{s->saveFailure()});
    disk.setFull(false);
    s->setIntegerForKey("shopLv1", 5);
    s->flush();
    EXPECT_EQ(s->saveFailure(), "");
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen.back(), "");
    s = open();
    EXPECT_EQ(s->getIntegerForKey("money"), 4);
    EXPECT_EQ(s->getIntegerForKey("shopLv1"), 5);
}

// Full already at the open: the store cannot be written, so it is one that
// cannot be opened, and it is saved once there is room.
TEST_F(KeyValueStoreTest, FullDiskAtTheOpenIsAStoreThatCannotBeOpenedUntilThereIsRoom) {
    open()->setIntegerForKey("money", 12000);
    KeyValueStore::getInstance()->flush();
    KeyValueStore::destroyInstance();
    FullDiskVfs disk;
    disk.setFull(true);
    SaveEvents events;
    KeyValueStore* s = open();
    EXPECT_TRUE(s->isInMemory());
    EXPECT_EQ(s->getIntegerForKey("money"), 12000);
    EXPECT_NE(s->saveFailure().find("full"), std::string::npos) << s->saveFailure();
    s->setIntegerForKey("money", 12500);
    s->flush();
    EXPECT_TRUE(s->isInMemory());
    disk.setFull(false);
    s->flush();
    EXPECT_FALSE(s->isInMemory());
    EXPECT_EQ(events.seen, std::vector<std::string>{""});
    EXPECT_EQ(open()->getIntegerForKey("money"), 12500);
}
