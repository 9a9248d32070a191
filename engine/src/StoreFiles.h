// The settings store's files as plain files, before or beside SQLite: sizes,
// kinds and permissions, the database header, and the moves that keep a
// suspect file under a name of its own instead of letting SQLite reset or
// discard it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
namespace storefiles {

// -1 when the file is missing.
long long fileSize(const std::string& path);

// "" when each of the database, its -wal and its -shm is missing or a
// regular file; else which one is not ("store.db-wal is not a regular file
// (a FIFO)").
std::string notRegularFile(const std::string& path);

// True when the database is missing or empty and its -wal too.
bool holdsNothing(const std::string& path);

// Whether this process can write each of the three files that exists and
// create the missing ones in their folder.
bool canWriteAll(const std::string& path);

// What the database and its -wal are on disk; equal fingerprints mean that
// neither was written or replaced in between.
struct Fingerprint {
    long long identity[2][5] = {};  // for each file: present, device, inode, size, modification time
    bool operator==(const Fingerprint& other) const;
};
Fingerprint fingerprint(const std::string& path);

// Which of the -wal and -shm exist.
struct Journals {
    bool wal = false;
    bool shm = false;
};
Journals journalsPresent(const std::string& path);

// Removes the -shm, and the -wal when empty, that were not there before: an
// open that failed made them, as read-only as a read-only database, and
// left they would keep the store from being written once it can be.
void removeJournalsMadeSince(const std::string& path, Journals before);

// True for a file that exists, is not empty and does not start as a database.
bool hasForeignHeader(const std::string& path);

// The page size in the database header; 0 when the file has no full header.
uint32_t databasePageSize(const std::string& path);

// The first n from 1 for which stem + n + suffix is free for every stem and suffix.
int firstFreeNumber(const std::vector<std::string>& stems, const std::vector<std::string>& suffixes);

// Moves the database with its journals to <path>.corrupt-<n>; a missing
// database file is not an error as long as a journal was moved.
bool moveDamagedAside(const std::string& path, std::string& aside);

// Moves <path>-wal and <path>-shm to <path>-wal.foreign-<n> and
// <path>-shm.foreign-<n>, leaving the database where it is.
bool moveWalAside(const std::string& path, std::string& aside);

}  // namespace storefiles
}  // namespace eng
