// The settings store: typed values across reopening, what a flush keeps,
// keys as plain data, a kill in the middle of flushing, and the damaged-file,
// bad-row, bad-table and unwritable-folder fallbacks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>

#include "KeyValueStoreFixture.h"

using eng::KeyValueStore;

namespace {

uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

TEST_F(KeyValueStoreTest, TypedValuesSurviveReopenAfterFlush) {
    const int ints[] = {0, -1, 7, INT_MIN, INT_MAX};
    const float floats[] = {0.1f, -0.0f, FLT_MIN, FLT_MAX, 1.0f / 3.0f, 16777217.0f, 1e-45f};
    KeyValueStore* s = open();
    ASSERT_FALSE(s->isInMemory());
    for (int i = 0; i < 5; ++i) {
        s->setIntegerForKey("i" + std::to_string(i), ints[i]);
    }
    for (int i = 0; i < 7; ++i) {
        s->setFloatForKey("f" + std::to_string(i), floats[i]);
    }
    s->setBoolForKey("yes", true);
    s->setBoolForKey("no", false);
    s->flush();
    s = open();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s->getIntegerForKey("i" + std::to_string(i)), ints[i]);
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bitsOf(s->getFloatForKey("f" + std::to_string(i))), bitsOf(floats[i])) << i;
    }
    EXPECT_TRUE(s->getBoolForKey("yes"));
    EXPECT_FALSE(s->getBoolForKey("no", true));
    EXPECT_TRUE(s->hasKey("no"));
    EXPECT_EQ(s->entries().at("f0").type, KeyValueStore::Type::FLOAT);
    // Missing keys read as zero or the given default.
    EXPECT_FALSE(s->hasKey("absent"));
    EXPECT_EQ(s->getIntegerForKey("absent"), 0);
    EXPECT_EQ(s->getIntegerForKey("absent", 5), 5);
    EXPECT_FALSE(s->getBoolForKey("absent"));
    EXPECT_EQ(s->getFloatForKey("absent"), 0.0f);
    EXPECT_TRUE(logged.empty());
}

// Ints are 64-bit integer rows, as they always were in the file: a value
// past the 32-bit range (a time after 2038-01-19 03:14:07) is written and
// read back exactly, a row an older build wrote reads the same, and an int
// read of a wider value (an older build's only read) saturates.
TEST_F(KeyValueStoreTest, IntsAre64BitRowsReadBothWays) {
    const int64_t limit = KeyValueStore::kIntegerLimit;
    const struct {
        int64_t written, read;
        int asInt;
    } cases[] = {
        {int64_t{INT_MAX} + 1, int64_t{INT_MAX} + 1, INT_MAX},
        {4102444800, 4102444800, INT_MAX},
        {int64_t{INT_MIN} - 1, int64_t{INT_MIN} - 1, INT_MIN},
        {-(int64_t{1} << 40), -(int64_t{1} << 40), INT_MIN},
        {limit, limit, INT_MAX},
        {INT64_MAX, limit, INT_MAX},
        {INT64_MIN, -limit, INT_MIN},
    };
    KeyValueStore* s = open();
    int n = 0;
    for (const auto& c : cases) s->setInteger64ForKey("t" + std::to_string(n++), c.written);
    s->flush();
    KeyValueStore::destroyInstance();
    std::map<std::string, std::string> rows = rowsOfFileAlone(dbPath());
    sql(dbPath(), "INSERT INTO kv VALUES('old', 0, 1700000000), ('wide', 0, 9223372036854775807)");
    s = open();
    n = 0;
    for (const auto& c : cases) {
        const std::string key = "t" + std::to_string(n++);
        EXPECT_EQ(rows[key], std::to_string(c.read)) << key << ": the row holds the whole number";
        EXPECT_EQ(s->getInteger64ForKey(key), c.read) << key;
        EXPECT_EQ(s->getIntegerForKey(key), c.asInt) << key;
    }
    EXPECT_EQ(s->getInteger64ForKey("old"), 1700000000);
    EXPECT_EQ(s->getIntegerForKey("old"), 1700000000);
    EXPECT_EQ(s->getInteger64ForKey("wide"), limit);
    EXPECT_EQ(s->getInteger64ForKey("absent", -5), -5);
    EXPECT_EQ(logged.size(), 1u) << "only the row beyond what memory holds exactly is out of range";
}

TEST_F(KeyValueStoreTest, OnlyFlushedWritesSurvive) {
    KeyValueStore* s = open();
    s->setIntegerForKey("kept", 1);
    s->flush();
    s->setIntegerForKey("kept", 2);
    s->setIntegerForKey("lost", 3);
    EXPECT_EQ(s->getIntegerForKey("kept"), 2);  // reads see pending writes
    EXPECT_EQ(s->getIntegerForKey("lost"), 3);
    s = open();
    EXPECT_EQ(s->getIntegerForKey("kept"), 1);
    EXPECT_FALSE(s->hasKey("lost"));
    // Changing a key's type replaces it.
    s->setFloatForKey("kept", 2.5f);
    s->flush();
    s = open();
    EXPECT_EQ(s->entries().at("kept").type, KeyValueStore::Type::FLOAT);
    EXPECT_EQ(s->getFloatForKey("kept"), 2.5f);
}

TEST_F(KeyValueStoreTest, KeysAreDataNotSql) {
    const std::string keys[] = {"a'); DROP TABLE kv; --", "quote\"s", std::string("nul\0inside", 10),
                                "\xe7\xa5\xad\xe3\x82\x8a", ""};
    KeyValueStore* s = open();
    int n = 0;
    for (const std::string& k : keys) {
        s->setIntegerForKey(k, ++n);
    }
    s->flush();
    s = open();
    n = 0;
    for (const std::string& k : keys) {
        EXPECT_EQ(s->getIntegerForKey(k), ++n);
    }
    EXPECT_EQ(s->entries().size(), 5u);
}

// A child flushes ten equal keys per round and reports each finished flush;
// it is killed after a given number of reports. The store must then hold one
// whole flushed round: the last reported one, or the next if its report was
// still on the way.
TEST_F(KeyValueStoreTest, KillDuringFlushesLeavesLastFlushedState) {
    for (int killAfter : {1, 23, 80}) {
        std::string path = dir / ("kill" + std::to_string(killAfter) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            KeyValueStore* s = KeyValueStore::openAt(path);
            for (int round = 1;; ++round) {
                for (int k = 0; k < 10; ++k) {
                    s->setIntegerForKey("k" + std::to_string(k), round);
                }
                s->setFloatForKey("f", round * 0.5f);
                s->flush();
                if (write(fds[1], &round, sizeof round) != sizeof round) {
                    _exit(1);
                }
            }
        }
        close(fds[1]);
        int last = 0, got = 0;
        while (got < killAfter && read(fds[0], &last, sizeof last) == sizeof last) {
            ++got;
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int more;
        while (read(fds[0], &more, sizeof more) == sizeof more) {
            last = more;
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        KeyValueStore* s = KeyValueStore::openAt(path);
        ASSERT_FALSE(s->isInMemory());
        int round = s->getIntegerForKey("k0");
        EXPECT_TRUE(round == last || round == last + 1) << "stored " << round << ", last reported " << last;
        for (int k = 1; k < 10; ++k) {
            EXPECT_EQ(s->getIntegerForKey("k" + std::to_string(k)), round);
        }
        EXPECT_EQ(s->getFloatForKey("f"), round * 0.5f);
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    // A file that is no database at all, with a stray journal beside it.
    std::string garbage = "this is not a database, just some text that happens to be here\n";
    dir.write("store.db", garbage);
    dir.write("store.db-wal", "wal bytes");
    KeyValueStore* s = open();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(dbPath()), std::string::npos) << logged[0];
    EXPECT_EQ(ServicesTestDir::read(dir / "store.db.corrupt-1"), garbage);
    EXPECT_EQ(ServicesTestDir::read(dir / "store.db.corrupt-1-wal"), "wal bytes");
    EXPECT_FALSE(s->isInMemory());
    EXPECT_TRUE(s->entries().empty());
    s->setIntegerForKey("after", 9);
    s->flush();
    EXPECT_EQ(open()->getIntegerForKey("after"), 9);

    // A real database with a damaged page goes aside too, without replacing the first.
    KeyValueStore::destroyInstance();
    std::filesystem::remove(dbPath());
    std::filesystem::remove(dbPath() + "-wal");
    std::filesystem::remove(dbPath() + "-shm");
    sql(dbPath(),
        "PRAGMA page_size=1024; CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400)"
        " INSERT INTO kv SELECT printf('key-%08d-padding-padding', i), 0, i FROM n;");
    std::string bytes = ServicesTestDir::read(dbPath());
    ASSERT_GT(bytes.size(), 8000u);
    std::memset(&bytes[3 * 1024], 0x5a, 2048);
    dir.write("store.db", bytes);
    logged.clear();
    s = open();
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(ServicesTestDir::read(dir / "store.db.corrupt-2"), bytes);
    EXPECT_EQ(ServicesTestDir::read(dir / "store.db.corrupt-1"), garbage);
    EXPECT_TRUE(s->entries().empty());
    EXPECT_FALSE(s->isInMemory());
}

TEST_F(KeyValueStoreTest, MalformedRowsAreReportedAndReadSafely) {
    sql(dbPath(),
        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value);"
        "INSERT INTO kv VALUES('huge', 0, 1e17), ('tiny', 0, -1e300), ('wide', 2, 1e300),"
        " ('nan', 0, NULL), ('text', 0, 'twelve'), ('badtype', 7, 1), ('good', 0, 12);");
    KeyValueStore* s = open();
    EXPECT_EQ(s->getIntegerForKey("huge"), INT_MAX);
    EXPECT_EQ(s->getInteger64ForKey("huge"), KeyValueStore::kIntegerLimit);
    EXPECT_EQ(s->getIntegerForKey("tiny"), INT_MIN);
    EXPECT_EQ(s->getInteger64ForKey("tiny"), -KeyValueStore::kIntegerLimit);
    EXPECT_EQ(s->getFloatForKey("wide"), FLT_MAX);
    EXPECT_FALSE(s->hasKey("nan"));
    EXPECT_FALSE(s->hasKey("text"));
    EXPECT_FALSE(s->hasKey("badtype"));
    EXPECT_EQ(s->getIntegerForKey("good"), 12);
    EXPECT_EQ(logged.size(), 6u);
    // Rows it could not read are still in the file: nothing is thrown away.
    s->setIntegerForKey("good", 13);
    s->flush();
    KeyValueStore::destroyInstance();
    sqlite3* db = nullptr;
    sqlite3_open(dbPath().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 7);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A copy tool or a hand edit can leave a number as SQL text: text that is
// exactly a decimal number reads as it (with a line naming the key), any
// other text stays a malformed row.
TEST_F(KeyValueStoreTest, TextThatIsExactlyANumberReadsAsThatNumber) {
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {{"1", true, 1},      {"5000", true, 5000},     {"-7", true, -7},  {"+3", true, 3},
                 {"2.5", true, 2.5},  {"-0.125", true, -0.125}, {".5", true, 0.5}, {"1e3", true, 1000},
                 {"007", true, 7},    {"", false, 0},           {" 1", false, 0},  {"1 ", false, 0},
                 {"0x10", false, 0},  {"1e999", false, 0},      {"nan", false, 0}, {"inf", false, 0},
                 {"12abc", false, 0}, {"1.2.3", false, 0},      {".", false, 0},   {"-", false, 0},
                 {"1e", false, 0},    {"+-1", false, 0},        {"1,5", false, 0}};
    sql(dbPath(), "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value)");
    int n = 0;
    for (const auto& c : cases) {
        std::string row = "INSERT INTO kv VALUES('k" + std::to_string(n++) + "', 2, '" + c.text + "')";
        sql(dbPath(), row.c_str());
    }
    KeyValueStore* s = open();
    n = 0;
    for (const auto& c : cases) {
        std::string key = "k" + std::to_string(n++);
        ASSERT_EQ(s->hasKey(key), c.number) << '"' << c.text << '"';
        EXPECT_TRUE(loggedWith("\"" + key + "\"")) << '"' << c.text << '"';
        if (c.number) {
            EXPECT_EQ(s->getFloatForKey(key), static_cast<float>(c.value)) << c.text;
        }
    }
    EXPECT_EQ(logged.size(), static_cast<size_t>(n));
    // The integer types read the same text as their own numbers.
    sql(dbPath(), "INSERT INTO kv VALUES('money', 0, '12345'), ('bgm', 1, '1')");
    s = open();
    EXPECT_EQ(s->getIntegerForKey("money"), 12345);
    EXPECT_TRUE(s->getBoolForKey("bgm"));
}

// A kv table made without its key constraint (by an older or foreign tool)
// would take one more row at every flush; it is rebuilt once, keeping the
// last value of each key.
TEST_F(KeyValueStoreTest, KvTableWithoutItsKeyIsRebuiltKeepingTheLastValues) {
    sql(dbPath(),
        "CREATE TABLE kv(key TEXT, type INT, value);"
        "INSERT INTO kv VALUES('money', 0, 1), ('shop', 0, 2), ('money', 0, 5), ('money', 0, 9), ('odd', 0, "
        "'x');");
    KeyValueStore* s = open();
    EXPECT_EQ(s->getIntegerForKey("money"), 9);
    EXPECT_EQ(s->getIntegerForKey("shop"), 2);
    ASSERT_TRUE(loggedWith("rebuilt")) << (logged.empty() ? "" : logged[0]);
    for (int run = 0; run < 3; ++run) {
        s->setIntegerForKey("money", 10 + run);
        s->flush();
        s = open();
    }
    EXPECT_EQ(s->getIntegerForKey("money"), 12);
    KeyValueStore::destroyInstance();
    // Three keys, the malformed one kept too; the key is the table's key again.
    auto rows = rowsOfFileAlone(dbPath());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows["odd"], "x");
    sqlite3* db = nullptr;
    sqlite3_open(dbPath().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT count(*) FROM kv UNION ALL SELECT pk FROM pragma_table_info('kv') WHERE name = 'key'", -1,
        &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, UnwritableFolderFallsBackToMemory) {
    // A regular file where the folder should be: no permission trick, so it holds for root too.
    dir.write("plainfile", "x");
    KeyValueStore* s = KeyValueStore::openAt(dir / "plainfile/sub/store.db");
    EXPECT_TRUE(s->isInMemory());
    EXPECT_EQ(logged.size(), 1u);
    s->setIntegerForKey("x", 4);
    s->flush();
    EXPECT_EQ(s->getIntegerForKey("x"), 4);
    EXPECT_TRUE(KeyValueStore::openAt("")->isInMemory());
}
