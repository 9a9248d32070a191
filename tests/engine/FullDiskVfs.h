// A full disk for the store's tests: an SQLite file system over the
// default one that, while full, fails every write as a disk without space
// does (SQLITE_FULL, "database or disk is full"). While it lives it is
// SQLite's default, so the store, which opens with the default, uses it.
#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstring>

#include "eng/KeyValueStore.h"

class FullDiskVfs {
public:
    FullDiskVfs() {
        base() = sqlite3_vfs_find(nullptr);
        vfs_ = *base();
        vfs_.zName = "full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base()->szOsFile;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The store opened on it closes first: its files still call this one.
    ~FullDiskVfs() {
        eng::KeyValueStore::destroyInstance();
        full() = false;
        sqlite3_vfs_unregister(&vfs_);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool isFull) { full() = isFull; }

private:
    // The inner file lives right after this header, in the same allocation.
    struct File {
        sqlite3_file header;
        sqlite3_file* inner;
    };

    static sqlite3_vfs*& base() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static std::atomic<bool>& full() {
        static std::atomic<bool> isFull{false};
        return isFull;
    }
    static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        std::memset(file, 0, sizeof *file);
        file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
        int rc = base()->xOpen(base(), name, file->inner, flags, outFlags);
        // Without methods SQLite calls nothing on the file, not even xClose.
        file->header.pMethods = file->inner->pMethods ? &methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) { return in(f)->pMethods->xClose(in(f)); },
            [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
                return in(f)->pMethods->xRead(in(f), p, n, at);
            },
            [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
                return full() ? SQLITE_FULL : in(f)->pMethods->xWrite(in(f), p, n, at);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return in(f)->pMethods->xTruncate(in(f), size); },
            [](sqlite3_file* f, int flags) { return in(f)->pMethods->xSync(in(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return in(f)->pMethods->xFileSize(in(f), size); },
            [](sqlite3_file* f, int lock) { return in(f)->pMethods->xLock(in(f), lock); },
            [](sqlite3_file* f, int lock) { return in(f)->pMethods->xUnlock(in(f), lock); },
            [](sqlite3_file* f, int* out) { return in(f)->pMethods->xCheckReservedLock(in(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return in(f)->pMethods->xFileControl(in(f), op, arg); },
            [](sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); },
            [](sqlite3_file* f) { return in(f)->pMethods->xDeviceCharacteristics(in(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return in(f)->pMethods->xShmMap(in(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return in(f)->pMethods->xShmLock(in(f), offset, n, flags);
            },
            [](sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); },
            [](sqlite3_file* f, int deleteFlag) { return in(f)->pMethods->xShmUnmap(in(f), deleteFlag); },
            [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                return in(f)->pMethods->xFetch(in(f), at, n, out);
            },
            [](sqlite3_file* f, sqlite3_int64 at, void* p) {
                return in(f)->pMethods->xUnfetch(in(f), at, p);
            },
        };
        return m;
    }

    sqlite3_vfs vfs_{};
};
