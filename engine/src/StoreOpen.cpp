// Every statement binds its values; no key or path ever becomes part of SQL
// text.
#include "StoreOpen.h"

#include "StoreFiles.h"
#include "StoreRows.h"
#include "StoreSchema.h"
#include "StoreWal.h"
#include "eng/Log.h"

namespace eng {
namespace storeopen {

namespace {

bool isDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult checkAndLoad(sqlite3* db, const std::string& path, Values& values, std::string& why, bool& known) {
    std::string verdict;
    int rc = storeschema::queryText(db, "PRAGMA integrity_check", verdict);
    if (rc != SQLITE_OK || verdict != "ok") {
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : verdict;
        return isDamageCode(rc) || rc == SQLITE_OK ? OpenResult::DAMAGED : OpenResult::FAILED;
    }
    rc = storeschema::prepareSchema(db, path);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) {
        why = sqlite3_errstr(rc);
        return (rc & 0xff) == SQLITE_ERROR ? OpenResult::DAMAGED : OpenResult::FAILED;
    }
    // A read-only file still gives its values; a foreign table of the same name does not load.
    int loaded = storerows::loadRows(db, values);
    if (loaded != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return isDamageCode(loaded) || loaded == SQLITE_ERROR ? OpenResult::DAMAGED : OpenResult::FAILED;
    }
    known = true;
    if (rc != SQLITE_OK) {
        why = std::string("it cannot be written: ") + sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

OpenResult setJournal(sqlite3* db, std::string& why) {
    std::string mode;
    int rc = storeschema::queryText(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK || mode != "wal") {
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : "no WAL journal (" + mode + ")";
        return OpenResult::FAILED;
    }
    // With WAL, NORMAL leaves a commit in the file system's hands: it survives a
    // killed process, and a power cut may lose the last commits but leaves a
    // consistent store. Only checkpoints sync, and checkpoint() is called when
    // the game goes to the background or quits; a commit each arrival would
    // otherwise sync the disk about once a second of play.
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

// Judged before SQLite opens the file: opening would apply a foreign journal,
// and a foreign or empty database would reset or discard a journal beside it
// that still holds the last commits. Anything but a regular file is refused
// before it is opened at all: a FIFO would block the first read for ever.
OpenResult checkFiles(const std::string& path, std::string& why) {
    why = storefiles::notRegularFile(path);
    if (!why.empty()) {
        return OpenResult::FAILED;
    }
    if (storefiles::hasForeignHeader(path)) {
        why = "not a database";
        return OpenResult::DAMAGED;
    }
    if (storewal::isOrphaned(path, why)) {
        return OpenResult::DAMAGED;
    }
    storewal::Verdict wal = storewal::judge(path);
    if (!wal.foreign) {
        if (!wal.why.empty()) {
            log("KeyValueStore: cannot tell whether %s-wal belongs to %s (%s); opening them as they are",
                path.c_str(), path.c_str(), wal.why.c_str());
        }
        return OpenResult::OK;
    }
    std::string aside;
    if (!storefiles::moveWalAside(path, aside)) {
        why = "its -wal does not belong to it (" + wal.why + ") and cannot be moved aside";
        return OpenResult::FAILED;
    }
    log("KeyValueStore: %s-wal does not belong to %s (%s); moved to %s, opening the store without it",
        path.c_str(), path.c_str(), wal.why.c_str(), aside.c_str());
    return OpenResult::OK;
}

OpenResult prepareStatements(Connection* db, std::string& why) {
    int rc = sqlite3_prepare_v2(db->handle, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)",
                                -1, &db->upsert, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db->handle, storeschema::kCountCommit, -1, &db->countCommit, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db->handle);
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

// Neither a read-only file nor a read-only or unusable journal shows before
// the first commit, so one is made now: saves that would all fail are known
// at the open.
OpenResult checkWritable(Connection* db, std::string& why) {
    if (sqlite3_db_readonly(db->handle, "main") == 1) {
        why = "it cannot be written: the file is read-only";
        return OpenResult::FAILED;
    }
    std::string error;
    if (commitRows(db, {}, error) != SQLITE_OK) {
        why = "it cannot be written: " + error;
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

void bindRow(sqlite3_stmt* st, const std::string& key, const KeyValueStore::Value& v) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.type));
    if (v.type == KeyValueStore::Type::FLOAT) {
        sqlite3_bind_double(st, 3, v.number);
    } else {
        sqlite3_bind_int64(st, 3, storerows::wholeNumber(v.number));
    }
}

int stepOnce(sqlite3* db, sqlite3_stmt* st) {
    int rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    sqlite3_reset(st);
    return rc;
}

}  // namespace

Connection::~Connection() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(countCommit);
    // The last connection to close checkpoints the WAL into the database and removes it.
    sqlite3_close_v2(handle);
}

OpenResult open(const std::string& path, Connection* db, Values& values, std::string& why, bool& known) {
    known = storefiles::holdsNothing(path);
    OpenResult r = checkFiles(path, why);
    if (r != OpenResult::OK) {
        return r;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    sqlite3_extended_result_codes(db->handle, 1);
    sqlite3_busy_timeout(db->handle, 2000);
    r = checkAndLoad(db->handle, path, values, why, known);
    if (r == OpenResult::OK) {
        r = setJournal(db->handle, why);
    }
    if (r == OpenResult::OK) {
        r = prepareStatements(db, why);
    }
    return r == OpenResult::OK ? checkWritable(db, why) : r;
}

int commitRows(Connection* db, const Values& rows, std::string& why) {
    sqlite3* h = db->handle;
    int rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) {
        bindRow(db->upsert, it->first, it->second);
        rc = stepOnce(h, db->upsert);
    }
    if (rc == SQLITE_OK) {
        rc = stepOnce(h, db->countCommit);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(h);
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

}  // namespace storeopen
}  // namespace eng
