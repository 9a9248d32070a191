// The tables of the settings store: `kv` holds the settings, `kv_stamp` one
// row naming the store (a random id) and counting its commits. Every commit
// of the store writes the stamp, so each commit in the store's WAL carries
// the stamp's page: that is how a journal written for another database is
// told apart before SQLite applies it.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace eng {
namespace storeschema {

struct Stamp {
    sqlite3_int64 storeId = 0;
    sqlite3_int64 commits = 0;
    int rootPage = 0;  // the page that holds the stamp row
};

// Counts one commit; part of every write transaction of the store.
extern const char* const kCountCommit;

// Runs a statement that returns at most one text row; rc is SQLite's code.
int queryText(sqlite3* db, const char* sql, std::string& out);

// SQLITE_NOTFOUND when the database has no stamp (one made before stamps).
int readStamp(sqlite3* db, Stamp& stamp);

// Creates what is missing, stamps an unstamped database and rebuilds a kv
// table that is not the expected one (its last row of each key kept), all in
// one transaction; logs a rebuild. SQLite's code.
int prepareSchema(sqlite3* db, const std::string& path);

// A copy of a store is a store of its own: a new random id in its stamp.
int giveNewStoreId(sqlite3* db);

// From now on store ids follow a fixed sequence from seed, so a repeatable
// run writes the same bytes; otherwise they are random.
void setRepeatableIds(uint64_t seed);

}  // namespace storeschema
}  // namespace eng
