// Moves never overwrite: every name is chosen free, so an earlier damaged
// store or foreign journal is still there after a later one.
#include "StoreFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {
namespace storefiles {

namespace {

// Inspects a store's files with stat, access and short header reads, and renames or deletes them,
// without going through SQLite. The path names the database, and the suffixes -wal and -shm lead
// to its journals. Existence rests on fileSize, where -1 means that stat failed, so a folder or a
// FIFO counts as existing too. The two functions that move files aside first pick a free number,
// then rename one file after another and stop at the first failure.
bool exists(const std::string& path) {
    return fileSize(path) >= 0;
}

// A missing source is a success that leaves the flag alone. The flag is only ever set, so one
// variable can gather the outcome of several calls.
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

// The order matters: fingerprint() reads just the first two entries, the database and its -wal.
const char* const kFiles[] = {"", "-wal", "-shm"};

const char* kindOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a FIFO";
    case S_IFSOCK: return "a socket";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    default: return "not a file";
    }
}

// A bare "store.db" has no parent part, so the current folder stands in for it.
std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string notRegularFile(const std::string& path) {
    for (const char* suffix : kFiles) {
        struct stat st {};
        // stat follows symbolic links, so a link to a regular file passes; a file that cannot be
        // examined is skipped like a missing one.
        if (::stat((path + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            return std::filesystem::path(path).filename().string() + suffix + " is not a regular file (" +
                   kindOf(st.st_mode) + ")";
        }
    }
    return "";
}

bool holdsNothing(const std::string& path) {
    // The kind is tested first because a size of 0 means empty only for a regular file. At most 0
    // covers both missing (-1) and empty (0).
    return notRegularFile(path).empty() && fileSize(path) <= 0 && fileSize(path + "-wal") <= 0;
}

bool canWriteAll(const std::string& path) {
    for (const char* suffix : kFiles) {
        if (exists(path + suffix) && ::access((path + suffix).c_str(), W_OK) != 0) {
            return false;
        }
    }
    // Creating a file in a folder takes search permission as well as write permission.
    return ::access(folderOf(path).c_str(), W_OK | X_OK) == 0;
}

bool Fingerprint::operator==(const Fingerprint& other) const {
    // The arrays hold only long long values, so there is no padding to upset a bytewise
    // comparison.
    return std::memcmp(identity, other.identity, sizeof identity) == 0;
}

Fingerprint fingerprint(const std::string& path) {
    Fingerprint f;
    for (int i = 0; i < 2; ++i) {
        struct stat st {};
        if (::stat((path + kFiles[i]).c_str(), &st) == 0) {
            // Whole nanoseconds: 5 s and 7 ns become 5000000007, so two writes within one second
            // can still differ.
            long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
            // The leading 1 marks the file as present; a missing one keeps its row of zeros.
            long long identity[5] = {1, static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino),
                                     static_cast<long long>(st.st_size), mtime};
            std::memcpy(f.identity[i], identity, sizeof identity);
        }
    }
    return f;
}

Journals journalsPresent(const std::string& path) {
    return {exists(path + "-wal"), exists(path + "-shm")};
}

void removeJournalsMadeSince(const std::string& path, Journals before) {
    if (!before.shm) {
        std::remove((path + "-shm").c_str());
    }
    // A -wal with content may hold commits and stays. A missing one gives -1, not 0, so nothing is
    // tried.
    if (!before.wal && fileSize(path + "-wal") == 0) {
        std::remove((path + "-wal").c_str());
    }
}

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
    // The 16 bytes compared include the terminating zero of the literal. A file of 1 to 15 bytes
    // counts as foreign, while an empty or unreadable one does not.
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
    // The high byte comes first: 0x10 0x00 gives 4096, and 0x00 0x01 gives 1, which stands for
    // 65536.
    uint32_t size = static_cast<uint32_t>(header[16]) << 8 | header[17];
    return size == 1 ? 65536 : size;  // 65536 does not fit the two bytes
}

// One number must suit all the names together: if only the -wal name with 1 is taken, the answer
// is 2 for the -shm as well, which keeps the pair recognisable.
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
    // With none of the three files there, no rename fails but nothing moved either, so the result
    // is false.
    return ok && moved;
}

bool moveWalAside(const std::string& path, std::string& aside) {
    std::string walStem = path + "-wal.foreign-", shmStem = path + "-shm.foreign-";
    std::string n = std::to_string(firstFreeNumber({walStem, shmStem}, {""}));
    aside = walStem + n;
    // Read last in the chain below, after both moves have had their chance to set it.
    bool moved = false;
    // The index in -shm describes the foreign journal, so it goes with it.
    return moveIfPresent(path + "-wal", aside, moved) && moveIfPresent(path + "-shm", shmStem + n, moved) &&
           moved;
}

}  // namespace storefiles
}  // namespace eng
