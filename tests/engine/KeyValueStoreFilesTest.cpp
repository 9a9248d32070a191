// The settings store's files beside each other: a WAL that another database
// wrote, a WAL beside an empty database, what the database file alone holds
// after a checkpoint or a close, and kept copies.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "KeyValueStoreFixture.h"

using eng::KeyValueStore;

namespace {

// The WAL of a database of our table that SQLite made elsewhere, holding money 777.
std::string plainDatabaseWal(const std::string& folder, const char* pageSize) {
    std::string path = folder + "/plain.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, pageSize, nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA journal_mode=WAL;"
                 "INSERT INTO kv VALUES('money', 0, 777);",
                 nullptr, nullptr, nullptr);
    std::string wal = ServicesTestDir::read(path + "-wal");
    sqlite3_close(db);
    return wal;
}

// Opens the store at path, writes and flushes the values, and returns its
// WAL as it is then; the store stays open.
std::string flushAndTakeWal(const std::string& path,
                            std::initializer_list<std::pair<const char*, int>> values) {
    KeyValueStore* s = KeyValueStore::openAt(path);
    for (const auto& v : values) {
        s->setIntegerForKey(v.first, v.second);
    }
    s->flush();
    return ServicesTestDir::read(path + "-wal");
}

// The WAL of another store of ours, holding money 777.
std::string otherStoreWal(const std::string& folder) {
    std::string wal = flushAndTakeWal(folder + "/other.db", {{"money", 777}});
    KeyValueStore::destroyInstance();
    return wal;
}

}  // namespace

// Whatever the foreign WAL, the good store opens with its own rows, the WAL
// is kept under a name of its own with one line saying so, and it is not
// applied later either.
TEST_F(KeyValueStoreTest, ForeignWalIsMovedAsideAndTheStoreOpensWithItsOwnRows) {
    using Maker = std::function<std::string(const std::string& folder, const std::string& ownOlderWal)>;
    const struct {
        const char* what;
        Maker wal;
    } cases[] = {
        {"another store's", [](const std::string& f, const std::string&) { return otherStoreWal(f); }},
        {"a plain database's",
         [](const std::string& f, const std::string&) { return plainDatabaseWal(f, ""); }},
        {"other page size", [](const std::string& f,
                               const std::string&) { return plainDatabaseWal(f, "PRAGMA page_size=1024"); }},
        {"bad header checksum",
         [](const std::string& f, const std::string&) {
             std::string wal = otherStoreWal(f);
             wal[13] ^= 1;  // the checkpoint sequence
             return wal;
         }},
        {"this store's, older than its database",
         [](const std::string&, const std::string& own) { return own; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesTestDir folder;
        std::string path = folder / "store.db";
        std::string ownOlderWal = flushAndTakeWal(path, {{"money", 1}});
        flushAndTakeWal(path, {{"money", 12345}, {"shopLv1", 4}});
        KeyValueStore::destroyInstance();
        std::string wal = c.wal(folder.path(), ownOlderWal);
        ASSERT_GT(wal.size(), 32u);
        folder.write("store.db-wal", wal);
        logged.clear();

        KeyValueStore* s = KeyValueStore::openAt(path);
        EXPECT_FALSE(s->isInMemory());
        EXPECT_EQ(s->getIntegerForKey("money"), 12345);
        EXPECT_EQ(s->getIntegerForKey("shopLv1"), 4);
        EXPECT_EQ(logged.size(), 1u);
        EXPECT_TRUE(loggedWith("store.db-wal.foreign-1"));
        EXPECT_TRUE(ServicesTestDir::read(path + "-wal.foreign-1") == wal)
            << "the foreign WAL is kept as it was";
        s->setIntegerForKey("shopLv1", 5);
        s->flush();
        s = KeyValueStore::openAt(path);
        EXPECT_EQ(s->getIntegerForKey("money"), 12345);
        EXPECT_EQ(s->getIntegerForKey("shopLv1"), 5);
        KeyValueStore::destroyInstance();
    }
}

// The store's own WAL is applied without a word: one with commits not yet
// in the database, one whose commits a checkpoint already copied, and the
// WAL of a store made before stamps, which cannot be judged.
TEST_F(KeyValueStoreTest, OwnWalIsApplied) {
    const struct {
        const char* what;
        // Returns a connection still open while the files are copied, or null.
        std::function<sqlite3*(const std::string& path)> write;
    } cases[] = {
        {"pending",
         [](const std::string& p) {
             flushAndTakeWal(p, {{"money", 12345}});
             return static_cast<sqlite3*>(nullptr);
         }},
        {"copied by a checkpoint",
         [](const std::string& p) {
             flushAndTakeWal(p, {{"money", 12345}});
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return static_cast<sqlite3*>(nullptr);
         }},
        {"made before stamps",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(
                 db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA journal_mode=WAL;"
                 "INSERT INTO kv VALUES('money', 0, 12345);",
                 nullptr, nullptr, nullptr);
             return db;  // open while copied: its rows are only in the WAL
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesTestDir source, target;
        sqlite3* open = c.write(source / "store.db");
        std::string wal = ServicesTestDir::read(source / "store.db-wal");
        ASSERT_GT(wal.size(), 32u);
        target.write("store.db", ServicesTestDir::read(source / "store.db"));
        target.write("store.db-wal", wal);
        sqlite3_close(open);
        KeyValueStore::destroyInstance();
        logged.clear();
        KeyValueStore* s = KeyValueStore::openAt(target / "store.db");
        EXPECT_EQ(s->getIntegerForKey("money"), 12345);
        EXPECT_TRUE(logged.empty()) << (logged.empty() ? "" : logged[0]);
        KeyValueStore::destroyInstance();
    }
}

// SQLite discards a WAL beside an empty or missing database; the pair is
// kept aside as a damaged store instead, and the store starts empty.
TEST_F(KeyValueStoreTest, WalBesideAnEmptyOrMissingDatabaseIsKeptAside) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        ServicesTestDir folder;
        std::string path = folder / "store.db";
        std::string wal = flushAndTakeWal(path, {{"money", 12345}});
        KeyValueStore::destroyInstance();
        folder.write("store.db-wal", wal);
        std::filesystem::remove(path + "-shm");
        if (missing) {
            std::filesystem::remove(path);
        } else {
            folder.write("store.db", "");
        }
        logged.clear();

        KeyValueStore* s = KeyValueStore::openAt(path);
        EXPECT_EQ(logged.size(), 1u);
        EXPECT_TRUE(loggedWith(path));
        EXPECT_TRUE(ServicesTestDir::read(path + ".corrupt-1-wal") == wal) << "the WAL is kept as it was";
        EXPECT_EQ(std::filesystem::exists(path + ".corrupt-1"), !missing);
        EXPECT_FALSE(s->isInMemory());
        EXPECT_TRUE(s->entries().empty());
        KeyValueStore::destroyInstance();
    }
}

// A copy of the database file alone is the whole store after a checkpoint
// or after the store is closed.
TEST_F(KeyValueStoreTest, AfterCheckpointOrCloseTheDatabaseFileAloneHoldsEveryRow) {
    KeyValueStore* s = open();
    s->setIntegerForKey("money", 12345);
    s->setFloatForKey("createTiming", 2.5f);
    EXPECT_TRUE(s->checkpoint());  // flushes first
    EXPECT_EQ(std::filesystem::file_size(dbPath() + "-wal"), 0u);
    auto rows = rowsOfFileAlone(dbPath());
    EXPECT_EQ(rows["money"], "12345");
    EXPECT_EQ(rows["createTiming"], "2.5");

    s->setIntegerForKey("money", 54321);
    s->setBoolForKey("Bgm", true);
    s->flush();
    KeyValueStore::destroyInstance();
    EXPECT_FALSE(std::filesystem::exists(dbPath() + "-wal"));
    rows = rowsOfFileAlone(dbPath());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows["money"], "54321");
    EXPECT_EQ(rows["Bgm"], "1");
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(KeyValueStore::openAt("")->checkpoint());
}

// A kept copy is the committed state under the first free name, never over
// an earlier file, and a store of its own: the original's WAL does not apply
// to it when it is put in the original's place.
TEST_F(KeyValueStoreTest, KeepCopyWritesTheCommittedStateUnderAFreeName) {
    dir.write("store.db.newgame-1", "an earlier file");
    KeyValueStore* s = open();
    s->setIntegerForKey("money", 12345);
    s->flush();
    s->setIntegerForKey("pending", 1);
    std::string copy = s->keepCopy("newgame");
    ASSERT_EQ(copy, dbPath() + ".newgame-2");
    EXPECT_TRUE(loggedWith(copy));
    EXPECT_EQ(s->keepCopy("newgame"), dbPath() + ".newgame-3");
    EXPECT_EQ(ServicesTestDir::read(dir / "store.db.newgame-1"), "an earlier file");
    auto rows = rowsOfFileAlone(copy);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows["money"], "12345");

    s->setIntegerForKey("money", 99);
    s->flush();
    std::string wal = ServicesTestDir::read(dbPath() + "-wal");
    KeyValueStore::destroyInstance();
    ServicesTestDir restored;
    restored.write("store.db", ServicesTestDir::read(copy));
    restored.write("store.db-wal", wal);
    logged.clear();
    EXPECT_EQ(KeyValueStore::openAt(restored / "store.db")->getIntegerForKey("money"), 12345);
    EXPECT_TRUE(loggedWith("does not belong"));

    // No copy, and a line, for a tag that is no plain name or a store without a file.
    s = open();
    auto files = [this] { return std::distance(std::filesystem::directory_iterator(dir.path()), {}); };
    auto before = files();
    for (const char* tag : {"", "../up", "a/b", "new game"}) {
        logged.clear();
        EXPECT_EQ(s->keepCopy(tag), "") << tag;
        EXPECT_EQ(logged.size(), 1u) << tag;
    }
    EXPECT_EQ(files(), before);
    logged.clear();
    EXPECT_EQ(KeyValueStore::openAt("")->keepCopy("newgame"), "");
    EXPECT_EQ(logged.size(), 1u);
}
