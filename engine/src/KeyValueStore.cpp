// The SQLite-backed settings store: opening (with the damaged-file,
// foreign-journal and unwritable-store fallbacks), typed reads over the
// in-memory map, the one-transaction flush, saving again once an unwritable
// store can be written, checkpoints and kept copies. Every statement binds
// its values; no key or path ever becomes part of SQL text.
#include "eng/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "StoreFiles.h"
#include "StoreOpen.h"
#include "StoreRows.h"
#include "StoreSchema.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {

namespace {

using storeopen::OpenResult;

KeyValueStore* g_instance = nullptr;

KeyValueStore::SaveListener& saveListener() {
    static KeyValueStore::SaveListener listener;
    return listener;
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

struct KeyValueStore::Db : storeopen::Connection {};

// A store that could not be written keeps what memory holds; that may be
// saved later only over the very files it was read from.
struct KeyValueStore::Reopen {
    storefiles::Fingerprint left;  // the files as the failed open left them
};

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
    if (path.empty()) {
        return;
    }
    std::string why;
    bool known = false;
    storefiles::Journals before = storefiles::journalsPresent(path);
    bool writable = storefiles::canWriteAll(path);
    OpenResult r = attempt(values_, why, known);
    // A journal this process could not write is made anew by SQLite as the
    // failed connection closes: the second open writes.
    if (r == OpenResult::FAILED && !writable && storefiles::canWriteAll(path)) {
        r = attempt(values_, why, known);
    }
    if (r == OpenResult::DAMAGED) {
        values_.clear();
        std::string aside;
        if (!storefiles::moveDamagedAside(path, aside)) {
            log("KeyValueStore: %s is damaged (%s) and cannot be moved aside; keeping settings in memory",
                path.c_str(), why.c_str());
            saveFailure_ = "the store is damaged (" + why + ")";
            return;
        }
        log("KeyValueStore: %s is damaged (%s); moved to %s, starting empty", path.c_str(), why.c_str(),
            aside.c_str());
        before = storefiles::journalsPresent(path);
        r = attempt(values_, why, known);
    }
    if (r != OpenResult::OK) {
        log("KeyValueStore: cannot open %s (%s); keeping settings in memory", path.c_str(), why.c_str());
        saveFailure_ = "the store cannot be opened (" + why + ")";
        storefiles::removeJournalsMadeSince(path, before);
        if (r == OpenResult::FAILED && known) {
            reopen_.reset(new Reopen{storefiles::fingerprint(path)});
        }
    }
}

// db_ is set only on success, so a failed open leaves the store in memory.
storeopen::OpenResult KeyValueStore::attempt(std::map<std::string, Value>& values, std::string& why,
                                             bool& known) {
    auto db = std::make_unique<Db>();
    OpenResult r = storeopen::open(path_, db.get(), values, why, known);
    if (r == OpenResult::OK) {
        db_ = std::move(db);
    }
    return r;
}

// Tried at each flush while the store cannot be written, quietly: the open's
// failure was said once.
bool KeyValueStore::reopen() {
    if (!reopen_ || !storefiles::canWriteAll(path_)) {
        return false;
    }
    if (!(storefiles::fingerprint(path_) == reopen_->left)) {
        log("KeyValueStore: %s changed while it could not be written; what this run holds is not written "
            "over it",
            path_.c_str());
        reopen_.reset();
        return false;
    }
    std::map<std::string, Value> stored;
    std::string why;
    bool known = false;
    storefiles::Journals before = storefiles::journalsPresent(path_);
    if (attempt(stored, why, known) != OpenResult::OK) {
        storefiles::removeJournalsMadeSince(path_, before);
        reopen_->left = storefiles::fingerprint(path_);
        return false;
    }
    reopen_.reset();
    dirty_ = values_;
    log("KeyValueStore: %s can be written again; saving what this run holds", path_.c_str());
    return true;
}

void KeyValueStore::noteFlush(const std::string& failure) {
    bool changed = saveFailure_.empty() != failure.empty();
    saveFailure_ = failure;
    if (changed && saveListener()) {
        saveListener()(failure);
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

void KeyValueStore::setSaveListener(SaveListener listener) {
    saveListener() = std::move(listener);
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

int64_t KeyValueStore::getInteger64ForKey(const std::string& key, int64_t defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : storerows::wholeNumber(it->second.number);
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

void KeyValueStore::setInteger64ForKey(const std::string& key, int64_t value) {
    Value v{Type::INT, static_cast<double>(std::clamp(value, -kIntegerLimit, kIntegerLimit))};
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
    if (!db_ && !reopen()) {
        dirty_.clear();
        return;
    }
    if (dirty_.empty()) {
        return;
    }
    std::string why;
    if (storeopen::commitRows(db_.get(), dirty_, why) != SQLITE_OK) {
        // Pending writes stay pending, so the next flush tries them again.
        log("KeyValueStore: flush of %s failed: %s", path_.c_str(), why.c_str());
        noteFlush(why);
        return;
    }
    dirty_.clear();
    noteFlush("");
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
    trace("KeyValueStore: kept a copy of %s as %s", path_.c_str(), copy.c_str());
    return copy;
}

}  // namespace eng
