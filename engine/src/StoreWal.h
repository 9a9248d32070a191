// Judges the store's write-ahead log before SQLite opens the store. SQLite
// applies any well-formed WAL beside a database, whichever database wrote
// it, and overwrites the database with it at the next checkpoint; it also
// discards a WAL beside an empty database. Both are decided here instead.
#pragma once
#include <string>

namespace eng {
namespace storewal {

struct Verdict {
    bool foreign = false;
    std::string why;  // for the log line; also set when the WAL could not be judged
};

// A non-empty <path>-wal is foreign when its header is not a valid WAL
// header, its page size is not the database's, its commits never write the
// database's stamp, or the stamp it leaves names another store or fewer
// commits than the database already holds. A database without a stamp (made
// before stamps) cannot tell and keeps its WAL.
Verdict judge(const std::string& path);

// True (with the reason) for a missing or empty database beside a non-empty WAL.
bool isOrphaned(const std::string& path, std::string& why);

}  // namespace storewal
}  // namespace eng
