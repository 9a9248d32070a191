// The SQLite-backed settings store: opening (with the damaged-file,
// foreign-journal and unwritable-folder fallbacks), typed reads over the
// in-memory map, the one-transaction flush, checkpoints and kept copies.
// Every statement binds its values; no key or path ever becomes part of SQL
// text.
#include "eng/KeyValueStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "StoreFiles.h"
#include "StoreRows.h"
#include "StoreSchema.h"
#include "StoreWal.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {

namespace {

struct Connection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;       // the one write statement of a flush
    sqlite3_stmt* countCommit = nullptr;  // and the stamp every commit writes
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(countCommit);
        // The last connection to close checkpoints the WAL into the database and removes it.
        sqlite3_close_v2(handle);
    }
};

KeyValueStore* g_instance = nullptr;

enum class OpenResult { OK, DAMAGED, FAILED };

bool isDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Converts without undefined behaviour for any stored number.
int toInt(double n) {
    if (std::isnan(n)) {
        return 0;
    }
    if (n <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (n >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(n);
}

float toFloat(double n) {
    if (!std::isnan(n) && !std::isinf(n) && std::fabs(n) > FLT_MAX) {
        return n > 0 ? FLT_MAX : -FLT_MAX;
    }
    return static_cast<float>(n);
}

OpenResult checkAndLoad(sqlite3* db, const std::string& path,
                        std::map<std::string, KeyValueStore::Value>& values, std::string& why) {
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
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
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
// that still holds the last commits.
OpenResult checkFiles(const std::string& path, std::string& why) {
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

OpenResult openDb(const std::string& path, Connection* db,
                  std::map<std::string, KeyValueStore::Value>& values, std::string& why) {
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
    r = checkAndLoad(db->handle, path, values, why);
    if (r == OpenResult::OK) {
        r = setJournal(db->handle, why);
    }
    return r == OpenResult::OK ? prepareStatements(db, why) : r;
}

void bindRow(sqlite3_stmt* st, const std::string& key, const KeyValueStore::Value& v) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.type));
    if (v.type == KeyValueStore::Type::FLOAT) {
        sqlite3_bind_double(st, 3, v.number);
    } else {
        sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(v.number));
    }
}

int stepOnce(sqlite3* db, sqlite3_stmt* st) {
    int rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    sqlite3_reset(st);
    return rc;
}

// A tag becomes part of a file name: nothing that could leave the folder.
bool isPlainTag(const std::string& tag) {
    if (tag.empty() || tag.size() > 64) {
        return false;
    }
    for (char c : tag) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

// The committed state, written as a database of its own: the copy gets a
// store id of its own, so a journal of the original is never taken as the
// copy's if the copy is later put in the original's place.
bool writeCopy(sqlite3* db, const std::string& copy, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, copy.data(), static_cast<int>(copy.size()), SQLITE_TRANSIENT);
        rc = stepOnce(db, st);
    }
    why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        return false;
    }
    sqlite3* out = nullptr;
    rc = sqlite3_open_v2(copy.c_str(), &out, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        rc = storeschema::giveNewStoreId(out);
    }
    why = out ? sqlite3_errmsg(out) : sqlite3_errstr(rc);
    sqlite3_close_v2(out);
    return rc == SQLITE_OK;
}

}  // namespace

struct KeyValueStore::Db : Connection {};

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
    if (path.empty()) {
        return;
    }
    std::string why;
    // db_ is set only on success, so a failed open leaves the store in memory.
    auto attempt = [&] {
        auto db = std::make_unique<Db>();
        OpenResult r = openDb(path, db.get(), values_, why);
        if (r == OpenResult::OK) {
            db_ = std::move(db);
        }
        return r;
    };
    OpenResult r = attempt();
    if (r == OpenResult::DAMAGED) {
        values_.clear();
        std::string aside;
        if (!storefiles::moveDamagedAside(path, aside)) {
            log("KeyValueStore: %s is damaged (%s) and cannot be moved aside; keeping settings in memory",
                path.c_str(), why.c_str());
            return;
        }
        log("KeyValueStore: %s is damaged (%s); moved to %s, starting empty", path.c_str(), why.c_str(),
            aside.c_str());
        r = attempt();
    }
    if (r != OpenResult::OK) {
        log("KeyValueStore: cannot open %s (%s); keeping settings in memory", path.c_str(), why.c_str());
    }
}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore* KeyValueStore::getInstance() {
    if (!g_instance) {
        openAt(FileUtils::getInstance()->getWritablePath() + "store.db");
    }
    return g_instance;
}

KeyValueStore* KeyValueStore::openAt(const std::string& path) {
    destroyInstance();
    g_instance = new KeyValueStore(path);
    return g_instance;
}

void KeyValueStore::setRepeatableIds(uint64_t seed) {
    storeschema::setRepeatableIds(seed);
}

void KeyValueStore::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool KeyValueStore::isInMemory() const {
    return !db_;
}

bool KeyValueStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : toInt(it->second.number);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number != 0.0;
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : toFloat(it->second.number);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    Value v{Type::INT, static_cast<double>(value)};
    values_[key] = v;
    dirty_[key] = v;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    Value v{Type::BOOL, value ? 1.0 : 0.0};
    values_[key] = v;
    dirty_[key] = v;
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    Value v{Type::FLOAT, static_cast<double>(value)};
    values_[key] = v;
    dirty_[key] = v;
}

void KeyValueStore::flush() {
    if (!db_) {
        dirty_.clear();
        return;
    }
    if (dirty_.empty()) {
        return;
    }
    sqlite3* h = db_->handle;
    int rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        bindRow(db_->upsert, it->first, it->second);
        rc = stepOnce(h, db_->upsert);
    }
    if (rc == SQLITE_OK) {
        rc = stepOnce(h, db_->countCommit);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // Pending writes stay pending, so the next flush tries them again.
        log("KeyValueStore: flush of %s failed: %s", path_.c_str(), sqlite3_errmsg(h));
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    dirty_.clear();
}

bool KeyValueStore::checkpoint() {
    flush();
    if (!db_) {
        return false;
    }
    // TRUNCATE leaves an empty WAL: the database file alone is the whole store.
    int rc = sqlite3_wal_checkpoint_v2(db_->handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log("KeyValueStore: checkpoint of %s failed: %s", path_.c_str(), sqlite3_errmsg(db_->handle));
        return false;
    }
    return true;
}

std::string KeyValueStore::keepCopy(const std::string& tag) {
    if (!isPlainTag(tag)) {
        log("KeyValueStore: copy tag \"%s\" is not a plain name (letters, digits, '-', '_'); no copy made",
            tag.c_str());
        return "";
    }
    if (!db_) {
        log("KeyValueStore: the store is in memory; no copy \"%s\" made", tag.c_str());
        return "";
    }
    std::string stem = path_ + "." + tag + "-";
    std::string copy = stem + std::to_string(storefiles::firstFreeNumber({stem}, {"", "-wal", "-shm"}));
    std::string why;
    if (!writeCopy(db_->handle, copy, why)) {
        log("KeyValueStore: cannot copy %s to %s: %s", path_.c_str(), copy.c_str(), why.c_str());
        std::remove(copy.c_str());  // only ever a partial copy made just now
        return "";
    }
    log("KeyValueStore: kept a copy of %s as %s", path_.c_str(), copy.c_str());
    return copy;
}

}  // namespace eng
