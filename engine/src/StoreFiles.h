// The settings store's files as plain files, before or beside SQLite: sizes,
// the database header, and the moves that keep a suspect file under a name
// of its own instead of letting SQLite reset or discard it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
namespace storefiles {

// -1 when the file is missing.
long long fileSize(const std::string& path);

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
