// Opening the settings store's database: the files judged before SQLite
// sees them, the integrity check, the schema, the WAL journal, the rows
// loaded, and a test commit, since a store that cannot be written is one
// that cannot be opened. Also the one write transaction every commit uses.
#pragma once
#include <sqlite3.h>

#include <map>
#include <string>

#include "eng/KeyValueStore.h"

namespace eng {
namespace storeopen {

struct Connection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;       // the one write statement of a flush
    sqlite3_stmt* countCommit = nullptr;  // and the stamp every commit writes
    ~Connection();
};

enum class OpenResult : int { OK, DAMAGED, FAILED };

using Values = std::map<std::string, KeyValueStore::Value>;

// Opens path into db and loads its rows into values. known is set when
// values then hold the whole store (its rows were read, or it holds
// nothing), even when the open fails; why gives the reason of a failure.
OpenResult open(const std::string& path, Connection* db, Values& values, std::string& why, bool& known);

// Writes the rows and counts the commit, in one transaction; SQLite's code,
// with the reason in why (the transaction rolled back) on a failure.
int commitRows(Connection* db, const Values& rows, std::string& why);

}  // namespace storeopen
}  // namespace eng
