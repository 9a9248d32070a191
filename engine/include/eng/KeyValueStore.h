// Persistent int/bool/float settings kept in one SQLite database (WAL
// journal) in the writable folder. Writes stay in memory until flush(),
// which commits them in one transaction without syncing the disk: a killed
// process at any moment leaves the store as it was after some flush, and a
// power cut leaves it as it was after some flush, perhaps not the last one
// since the last checkpoint. Until a checkpoint (which syncs) or the
// instance is destroyed, the latest commits live in "<path>-wal" beside the file.
// A store that cannot be written (not a regular file, read-only, no room for
// a test commit) is one that cannot be opened: its values, when they could
// be read, stay in memory, and each flush tries the open again, saving what
// memory holds once the files it was read from can be written.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

namespace storeopen {
enum class OpenResult : int;
}

class KeyValueStore {
public:
    enum class Type { INT, BOOL, FLOAT };
    struct Value {
        Type type = Type::INT;
        double number = 0.0;  // ints (within kIntegerLimit) and bools are held exactly
    };
    // Ints are 64-bit rows in the file; in memory a double holds every whole
    // number within +-2^53 exactly, so 64-bit reads and writes saturate there.
    static constexpr int64_t kIntegerLimit = int64_t{1} << 53;

    // The store of the writable folder ("store.db"), opened on first use.
    static KeyValueStore* getInstance();
    // Closes the current instance (flushing nothing) and opens the given file;
    // an empty path gives an in-memory store. For tests and the runner.
    static KeyValueStore* openAt(const std::string& path);
    // Closes the database (flushing nothing); closing checkpoints the WAL.
    // For repeatable runs: new stores and kept copies take their ids (the
    // fingerprint that tells a store's journal from a foreign one) from a
    // fixed sequence instead of a random source.
    static void setRepeatableIds(uint64_t seed);
    static void destroyInstance();

    // A missing key reads as the default (zero unless given). An int read
    // saturates to the int range, a 64-bit one to +-kIntegerLimit.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    int64_t getInteger64ForKey(const std::string& key, int64_t defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    void setIntegerForKey(const std::string& key, int value);
    void setInteger64ForKey(const std::string& key, int64_t value);  // saturated to +-kIntegerLimit
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    bool hasKey(const std::string& key) const;
    void flush();
    // Flushes, then moves every commit from the WAL into the database file
    // and empties the WAL, so that the file alone holds the whole store,
    // synced to the disk. False (logged) when it could not; false for an
    // in-memory store.
    bool checkpoint();
    // Writes the committed state (not pending writes) as a database of its own
    // beside the store, "<path>.<tag>-<n>" with the first free n, and returns
    // that path; "" (logged) for an in-memory store, a tag that is not letters,
    // digits, '-' and '_', or a failed copy.
    std::string keepCopy(const std::string& tag);
    // Every key with its current (possibly unflushed) value, sorted by key.
    const std::map<std::string, Value>& entries() const { return values_; }
    const std::string& getPath() const { return path_; }
    bool isInMemory() const;
    // Why what memory holds is not all in the file: the reason the store
    // could not be opened or its last flush failed; "" once a flush succeeds.
    const std::string& saveFailure() const { return saveFailure_; }
    // Called, for every instance, whenever saveFailure() turns from "" to a
    // reason ("" again once a flush succeeds after failures). For the runner,
    // which tells the player or the caller.
    using SaveListener = std::function<void(const std::string& failure)>;
    static void setSaveListener(SaveListener listener);

    ~KeyValueStore();

private:
    explicit KeyValueStore(const std::string& path);
    struct Db;
    struct Reopen;
    storeopen::OpenResult attempt(std::map<std::string, Value>& values, std::string& why, bool& known);
    bool reopen();
    void noteFlush(const std::string& failure);
    std::unique_ptr<Db> db_;
    std::unique_ptr<Reopen> reopen_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> dirty_;
    std::string saveFailure_;
};

}  // namespace eng
