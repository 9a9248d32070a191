// A kv table without its key constraint (made by an older or foreign tool)
// turns every upsert into one more row; rebuilding it once stops the growth.
#include "StoreSchema.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

#include "eng/Log.h"

namespace eng {
namespace storeschema {

namespace {

// Brings a database to the expected kv layout and gives it a one-row kv_stamp table with a store
// id and a commit count. prepareSchema first inspects the columns and the stamp, and writes only
// if one of them is not as expected. Those writes go through runWrites as one transaction, so a
// failure leaves the old tables in place. Ids come from SQLite's random source unless
// setRepeatableIds has set a seed, which affects only ids made afterwards.
const std::string kKvColumns = "(key TEXT PRIMARY KEY, type INTEGER, value)";
const std::string kCreateKv = "CREATE TABLE IF NOT EXISTS kv" + kKvColumns + ";";
// Rows in insertion order, so INSERT OR REPLACE leaves the last one of each key.
const std::string kRebuildKv = "CREATE TABLE kv_rebuilt" + kKvColumns +
                               ";"
                               "INSERT OR REPLACE INTO kv_rebuilt(key, type, value)"
                               " SELECT key, type, value FROM kv ORDER BY rowid;"
                               "DROP TABLE kv; ALTER TABLE kv_rebuilt RENAME TO kv;";
// The CHECK limits the table to one row, and OR IGNORE keeps a row that is already there, so an
// existing id and count survive a second run.
const char* const kCreateStamp =
    "CREATE TABLE IF NOT EXISTS kv_stamp(id INTEGER PRIMARY KEY CHECK(id = 1),"
    " store_id INTEGER NOT NULL, commits INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO kv_stamp VALUES(1, ?1, 0);";

enum class KvShape { MISSING, EXPECTED, NO_KEY, FOREIGN };

using Column = std::tuple<std::string, std::string, int>;  // name, declared type, key position

KvShape kvShape(sqlite3* db) {
    // pk is a column's place in the primary key counted from 1, or 0 outside it. A table with the
    // right columns but no key therefore has 0 for "key" and compares unequal.
    static const std::vector<Column> kExpected = {
        {"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};
    sqlite3_stmt* st = nullptr;
    std::vector<Column> columns;
    sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('kv') ORDER BY cid", -1, &st,
                       nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        auto text = [st](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        columns.emplace_back(text(0), text(1), sqlite3_column_int(st, 2));
    }
    sqlite3_finalize(st);
    if (columns.empty() || columns == kExpected) {
        return columns.empty() ? KvShape::MISSING : KvShape::EXPECTED;
    }
    // Column names are unique within a table, so a count of 3 means all three are present. NO_KEY
    // thus also covers a different column order, declared type or extra column.
    int found = 0;
    for (const Column& c : columns) {
        found += std::get<0>(c) == "key" || std::get<0>(c) == "type" || std::get<0>(c) == "value";
    }
    // Without all three columns it is someone else's table, not an old one of ours.
    return found == 3 ? KvShape::NO_KEY : KvShape::FOREIGN;
}

std::string rowCount(sqlite3* db) {
    std::string n;
    queryText(db, "SELECT count(*) FROM kv", n);
    return n;
}

std::optional<uint64_t>& idSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

// A fresh store id: random, or the next of a fixed sequence in a repeatable run.
sqlite3_int64 newStoreId() {
    uint64_t x = 0;
    if (idSeed()) {
        // splitmix64: distinct, well spread ids from consecutive states.
        x = (*idSeed() += 0x9E3779B97F4A7C15ull);
        // Unsigned multiplication wraps modulo 2^64, so overflow is well defined here. Each of
        // these steps can be undone, which is why different states cannot end in the same id.
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
    } else {
        sqlite3_randomness(sizeof x, &x);
    }
    return static_cast<sqlite3_int64>(x);
}

// Runs SQL whose last statement takes the new store id as ?1.
int execScriptWithId(sqlite3* db, const char* sql) {
    const char* rest = sql;
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK && rest && *rest) {
        sqlite3_stmt* st = nullptr;
        // Each statement is compiled only after the one before has run, because the INSERT cannot
        // be prepared until its table exists. The call also moves rest to the next statement.
        rc = sqlite3_prepare_v2(db, rest, -1, &st, &rest);
        if (rc != SQLITE_OK || !st)
            break;
        // Statements without a parameter take no id, so creating the table does not use up a step
        // of the repeatable sequence.
        if (sqlite3_bind_parameter_count(st) > 0)
            sqlite3_bind_int64(st, 1, newStoreId());
        rc = sqlite3_step(st);
        rc = rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
        sqlite3_finalize(st);
    }
    return rc;
}

int runWrites(sqlite3* db, KvShape shape, bool stamped) {
    // IMMEDIATE takes the write lock at once, so a competing writer makes this line fail before
    // anything has changed.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && shape != KvShape::EXPECTED) {
        // FOREIGN does not get this far, since prepareSchema returns first; MISSING takes the
        // plain create.
        const std::string& sql = shape == KvShape::NO_KEY ? kRebuildKv : kCreateKv;
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && !stamped) {
        rc = execScriptWithId(db, kCreateStamp);
    }
    // The count rises in the same transaction as the change it counts. A new stamp starts at 0 and
    // so is committed with 1.
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, kCountCommit, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The error code must be read before the ROLLBACK, which would replace it on the
        // connection.
        rc = sqlite3_extended_errcode(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

}  // namespace

const char* const kCountCommit = "UPDATE kv_stamp SET commits = commits + 1 WHERE id = 1";

// Gives the first column of the first row as text. No row is also SQLITE_OK and leaves out
// untouched, so callers start with an empty string to tell the cases apart; a NULL value gives an
// empty string too.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int readStamp(sqlite3* db, Stamp& stamp) {
    std::string root;
    // The table is looked up in sqlite_master first, because selecting from a missing table yields
    // a general SQL error that could not be told from a real failure.
    int rc =
        queryText(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'kv_stamp'", root);
    if (rc != SQLITE_OK || root.empty()) {
        return rc != SQLITE_OK ? rc : SQLITE_NOTFOUND;
    }
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT store_id, commits FROM kv_stamp WHERE id = 1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
    }
    if (rc == SQLITE_ROW) {
        stamp.storeId = sqlite3_column_int64(st, 0);
        stamp.commits = sqlite3_column_int64(st, 1);
        stamp.rootPage = std::atoi(root.c_str());
    }
    sqlite3_finalize(st);
    // A stamp table without its row counts as not found, just like a missing table, so
    // prepareSchema has the row inserted.
    return rc == SQLITE_ROW ? SQLITE_OK : rc == SQLITE_DONE ? SQLITE_NOTFOUND : rc;
}

int prepareSchema(sqlite3* db, const std::string& path) {
    KvShape shape = kvShape(db);
    Stamp stamp;
    int rc = readStamp(db, stamp);
    if ((rc != SQLITE_OK && rc != SQLITE_NOTFOUND) || shape == KvShape::FOREIGN) {
        return rc == SQLITE_NOTFOUND ? SQLITE_OK : rc;  // a foreign kv table fails where it is read
    }
    // A store already in order is left unwritten, so merely opening it does not raise its commit
    // count.
    if (shape == KvShape::EXPECTED && rc == SQLITE_OK) {
        return SQLITE_OK;
    }
    // Counted before the rebuild drops the old table. Rows a=1, a=2, b=3 in that order are logged
    // as 3 becoming 2, with a=2 kept.
    std::string before = shape == KvShape::NO_KEY ? rowCount(db) : "";
    // The argument is evaluated before the assignment, so rc there is still the result of
    // readStamp.
    rc = runWrites(db, shape, rc == SQLITE_OK);
    if (shape == KvShape::NO_KEY) {
        if (rc == SQLITE_OK) {
            log("KeyValueStore: the kv table of %s was not the expected one (no key constraint); rebuilt it, "
                "%s rows became %s, the last value of each key kept",
                path.c_str(), before.c_str(), rowCount(db).c_str());
        } else {
            log("KeyValueStore: the kv table of %s is not the expected one and cannot be rebuilt: %s",
                path.c_str(), sqlite3_errstr(rc));
        }
    }
    return rc;
}

// Only the id changes; the commit count stays. If the stamp row is missing, nothing is updated and
// the result is still SQLITE_OK.
int giveNewStoreId(sqlite3* db) {
    return execScriptWithId(db, "UPDATE kv_stamp SET store_id = ?1 WHERE id = 1");
}

// The same seed gives the same ids in the same order, and setting it again restarts the sequence.
void setRepeatableIds(uint64_t seed) {
    idSeed() = seed;
}

}  // namespace storeschema
}  // namespace eng
