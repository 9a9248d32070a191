// Moves never overwrite: every name is chosen free, so an earlier damaged
// store or foreign journal is still there after a later one.
#include "StoreFiles.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace eng {
namespace storefiles {

namespace {

bool exists(const std::string& path) {
    return fileSize(path) >= 0;
}

bool moveIfPresent(const std::string& from, const std::string& to, bool& moved) {
    if (!exists(from)) {
        return true;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    moved = true;
    return true;
}

}  // namespace

long long fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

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

uint32_t databasePageSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return 0;
    }
    unsigned char header[100] = {};
    size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    if (n < sizeof header) {
        return 0;
    }
    uint32_t size = static_cast<uint32_t>(header[16]) << 8 | header[17];
    return size == 1 ? 65536 : size;  // 65536 does not fit the two bytes
}

int firstFreeNumber(const std::vector<std::string>& stems, const std::vector<std::string>& suffixes) {
    for (int n = 1;; ++n) {
        bool free = true;
        for (const std::string& stem : stems) {
            for (const std::string& suffix : suffixes) {
                free = free && !exists(stem + std::to_string(n) + suffix);
            }
        }
        if (free) {
            return n;
        }
    }
}

bool moveDamagedAside(const std::string& path, std::string& aside) {
    std::string stem = path + ".corrupt-";
    aside = stem + std::to_string(firstFreeNumber({stem}, {"", "-wal", "-shm"}));
    bool moved = false;
    bool ok = moveIfPresent(path, aside, moved);
    // The journals travel with the file so the pair can still be opened together.
    for (const char* suffix : {"-wal", "-shm"}) {
        ok = ok && moveIfPresent(path + suffix, aside + suffix, moved);
    }
    return ok && moved;
}

bool moveWalAside(const std::string& path, std::string& aside) {
    std::string walStem = path + "-wal.foreign-", shmStem = path + "-shm.foreign-";
    std::string n = std::to_string(firstFreeNumber({walStem, shmStem}, {""}));
    aside = walStem + n;
    bool moved = false;
    // The index in -shm describes the foreign journal, so it goes with it.
    return moveIfPresent(path + "-wal", aside, moved) && moveIfPresent(path + "-shm", shmStem + n, moved) &&
           moved;
}

}  // namespace storefiles
}  // namespace eng
