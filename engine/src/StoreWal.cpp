// The WAL is read as the file format lays it out: a 32-byte header (magic,
// format version, page size, checkpoint sequence, two salts, a checksum of
// the first 24 bytes), then frames of a 24-byte header (page number, the
// database size on a commit frame and 0 otherwise, the two salts, a running
// checksum) and one page. A frame counts only while its salts match the
// header and the running checksum holds, and only up to the last commit
// frame: exactly the frames SQLite would apply.
#include "StoreWal.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "StoreFiles.h"
#include "StoreSchema.h"

namespace eng {
namespace storewal {

namespace {

const uint32_t kMagic = 0x377f0682;  // 0x377f0683, the low bit set, has big-endian checksum words
const uint32_t kFormatVersion = 3007000;
const size_t kHeaderSize = 32;
const size_t kFrameHeaderSize = 24;

uint32_t bigEndian(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

uint32_t littleEndian(const unsigned char* p) {
    return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[1]) << 8 | p[0];
}

// The running checksum over 8-byte steps; n is a multiple of 8.
void addChecksum(bool bigEndianWords, const unsigned char* p, size_t n, uint32_t sum[2]) {
    for (size_t i = 0; i < n; i += 8) {
        uint32_t a = bigEndianWords ? bigEndian(p + i) : littleEndian(p + i);
        uint32_t b = bigEndianWords ? bigEndian(p + i + 4) : littleEndian(p + i + 4);
        sum[0] += a + sum[1];
        sum[1] += b + sum[0];
    }
}

struct Scan {
    uint32_t pageSize = 0;
    std::set<uint32_t> committedPages;
};

bool validHeader(const unsigned char* h, uint32_t sum[2]) {
    uint32_t magic = bigEndian(h), pageSize = bigEndian(h + 8);
    if ((magic & ~1u) != kMagic || bigEndian(h + 4) != kFormatVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0) {
        return false;
    }
    addChecksum(magic & 1, h, 24, sum);
    return sum[0] == bigEndian(h + 24) && sum[1] == bigEndian(h + 28);
}

// Reads frames until the first one SQLite would not accept.
void scanFrames(FILE* f, const unsigned char* header, uint32_t sum[2], Scan& scan) {
    bool bigEndianWords = bigEndian(header) & 1;
    std::vector<unsigned char> frame(kFrameHeaderSize + scan.pageSize);
    std::set<uint32_t> pending;  // pages of the commit not yet closed by its commit frame
    while (std::fread(frame.data(), 1, frame.size(), f) == frame.size()) {
        uint32_t page = bigEndian(frame.data());
        if (page == 0 || std::memcmp(frame.data() + 8, header + 16, 8) != 0) {
            return;
        }
        addChecksum(bigEndianWords, frame.data(), 8, sum);
        addChecksum(bigEndianWords, frame.data() + kFrameHeaderSize, scan.pageSize, sum);
        if (sum[0] != bigEndian(frame.data() + 16) || sum[1] != bigEndian(frame.data() + 20)) {
            return;
        }
        pending.insert(page);
        if (bigEndian(frame.data() + 4) != 0) {
            scan.committedPages.insert(pending.begin(), pending.end());
            pending.clear();
        }
    }
}

bool scanWal(const std::string& wal, Scan& scan) {
    FILE* f = std::fopen(wal.c_str(), "rb");
    unsigned char header[kHeaderSize];
    uint32_t sum[2] = {0, 0};
    bool valid = f && std::fread(header, 1, kHeaderSize, f) == kHeaderSize && validHeader(header, sum);
    if (valid) {
        scan.pageSize = bigEndian(header + 8);
        scanFrames(f, header, sum, scan);
    }
    if (f) {
        std::fclose(f);
    }
    return valid;
}

// A path as a URI file name: everything but unreserved characters escaped.
std::string uriPath(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The stamp as the database file alone holds it (immutable: the WAL is not
// read) or with the WAL applied (read-only: nothing is written back).
int stampOf(const std::string& name, int flags, storeschema::Stamp& stamp) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        rc = storeschema::readStamp(db, stamp);
    }
    sqlite3_close_v2(db);
    return rc;
}

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           rc == SQLITE_NOTFOUND;
}

Verdict judgeStamp(const std::string& path, const std::set<uint32_t>& pages) {
    storeschema::Stamp own, applied;
    if (stampOf(uriPath(path) + "?immutable=1", SQLITE_OPEN_URI, own) != SQLITE_OK) {
        return {};  // unstamped, or a damaged database that the open itself deals with
    }
    if (pages.count(static_cast<uint32_t>(own.rootPage)) == 0) {
        return {true, "its commits never write this store's stamp"};
    }
    int rc = stampOf(path, 0, applied);
    if (rc != SQLITE_OK) {
        return {isDamage(rc), std::string("with it the stamp cannot be read: ") + sqlite3_errstr(rc)};
    }
    if (applied.storeId != own.storeId) {
        return {true, "it was written by another store"};
    }
    if (applied.commits < own.commits) {
        return {true, "it is older than the database beside it"};
    }
    return {};
}

}  // namespace

Verdict judge(const std::string& path) {
    std::string wal = path + "-wal";
    uint32_t dbPageSize = storefiles::databasePageSize(path);
    if (storefiles::fileSize(wal) <= 0 || dbPageSize == 0) {
        return {};
    }
    Scan scan;
    if (!scanWal(wal, scan)) {
        return {true, "its header is not a valid WAL header"};
    }
    if (scan.pageSize != dbPageSize) {
        return {true, "its page size is " + std::to_string(scan.pageSize) + ", the database's " +
                          std::to_string(dbPageSize)};
    }
    // Without a commit SQLite applies nothing and starts the log again.
    return scan.committedPages.empty() ? Verdict{} : judgeStamp(path, scan.committedPages);
}

bool isOrphaned(const std::string& path, std::string& why) {
    long long dbSize = storefiles::fileSize(path);
    if (dbSize > 0 || storefiles::fileSize(path + "-wal") <= 0) {
        return false;
    }
    why = std::string(dbSize < 0 ? "missing" : "empty") +
          " beside a non-empty -wal, which SQLite would discard";
    return true;
}

}  // namespace storewal
}  // namespace eng
