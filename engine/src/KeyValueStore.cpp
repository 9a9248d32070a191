// The SQLite-backed settings store: opening (with the damaged-file and
// unwritable-folder fallbacks), typed reads over the in-memory map, and the
// one-transaction flush. Every statement binds its values; no key ever
// becomes part of SQL text.
#include "eng/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {

namespace {

struct Connection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;  // the one write statement of a flush
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_close_v2(handle);
    }
};

KeyValueStore* g_instance = nullptr;

enum class OpenResult { OK, DAMAGED, FAILED };

bool isDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Runs a statement that returns at most one text row; rc is SQLite's code.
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

bool typeFromColumn(int stored, KeyValueStore::Type& type) {
    if (stored < 0 || stored > 2) {
        return false;
    }
    type = static_cast<KeyValueStore::Type>(stored);
    return true;
}

bool inRange(const KeyValueStore::Value& v) {
    switch (v.type) {
    case KeyValueStore::Type::INT: return v.number >= INT_MIN && v.number <= INT_MAX;
    case KeyValueStore::Type::BOOL: return v.number == 0.0 || v.number == 1.0;
    case KeyValueStore::Type::FLOAT:
        return std::isnan(v.number) || std::fabs(v.number) <= FLT_MAX || std::isinf(v.number);
    }
    return false;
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

int loadRows(sqlite3* db, std::map<std::string, KeyValueStore::Value>& values) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        KeyValueStore::Value v;
        int valueType = sqlite3_column_type(stmt, 2);
        if (!typeFromColumn(sqlite3_column_int(stmt, 1), v.type) ||
            (valueType != SQLITE_INTEGER && valueType != SQLITE_FLOAT)) {
            log("KeyValueStore: ignoring malformed entry for key \"%s\"", key.c_str());
            continue;
        }
        v.number = sqlite3_column_double(stmt, 2);
        if (!inRange(v)) {
            log("KeyValueStore: stored value of key \"%s\" is out of range; reads are clamped", key.c_str());
        }
        values[key] = v;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first name store.db.corrupt-<n> free for the file and its journals.
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string name = path + ".corrupt-" + std::to_string(n);
        if (!fileExists(name) && !fileExists(name + "-wal") && !fileExists(name + "-shm")) {
            return name;
        }
    }
}

bool moveAside(const std::string& path, std::string& aside) {
    aside = asideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        return false;
    }
    // The journals travel with the file so the pair can still be opened together.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fileExists(path + suffix)) {
            std::rename((path + suffix).c_str(), (aside + suffix).c_str());
        }
    }
    return true;
}

OpenResult checkAndLoad(sqlite3* db, std::map<std::string, KeyValueStore::Value>& values, std::string& why) {
    std::string verdict;
    int rc = queryText(db, "PRAGMA integrity_check", verdict);
    if (rc != SQLITE_OK || verdict != "ok") {
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : verdict;
        return isDamageCode(rc) || rc == SQLITE_OK ? OpenResult::DAMAGED : OpenResult::FAILED;
    }
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, value)", nullptr,
                      nullptr, nullptr);
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_READONLY) {
        // A read-only file still gives its values; a foreign table of the same name does not load.
        int loaded = loadRows(db, values);
        if (loaded != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return isDamageCode(loaded) || loaded == SQLITE_ERROR ? OpenResult::DAMAGED : OpenResult::FAILED;
        }
    }
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

OpenResult setJournal(sqlite3* db, std::string& why) {
    std::string mode;
    int rc = queryText(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK || mode != "wal") {
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : "no WAL journal (" + mode + ")";
        return OpenResult::FAILED;
    }
    // With WAL, FULL syncs the log at every commit: a flushed state survives power loss too.
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    return OpenResult::OK;
}

// Judged before SQLite opens the file: opening a foreign file could reset a
// journal beside it that still holds the last commits.
bool hasForeignHeader(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    char header[16] = {};
    size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    return n > 0 && (n < sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0);
}

OpenResult openDb(const std::string& path, Connection* db,
                  std::map<std::string, KeyValueStore::Value>& values, std::string& why) {
    if (hasForeignHeader(path)) {
        why = "not a database";
        return OpenResult::DAMAGED;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return OpenResult::FAILED;
    }
    sqlite3_extended_result_codes(db->handle, 1);
    sqlite3_busy_timeout(db->handle, 2000);
    OpenResult r = checkAndLoad(db->handle, values, why);
    if (r == OpenResult::OK) {
        r = setJournal(db->handle, why);
    }
    if (r == OpenResult::OK) {
        rc = sqlite3_prepare_v2(db->handle, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)",
                                -1, &db->upsert, nullptr);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(db->handle);
            r = OpenResult::FAILED;
        }
    }
    return r;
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
        if (!moveAside(path, aside)) {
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
    sqlite3_stmt* st = db_->upsert;
    int rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, static_cast<int>(it->second.type));
        if (it->second.type == Type::FLOAT) {
            sqlite3_bind_double(st, 3, it->second.number);
        } else {
            sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(it->second.number));
        }
        rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(h);
    }
    sqlite3_reset(st);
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

}  // namespace eng
