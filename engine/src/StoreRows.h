// Reading the kv table into values: what a stored row may hold and how each
// kind of bad row is reported.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>

#include "eng/KeyValueStore.h"

namespace eng {
namespace storerows {

// The whole number a stored number stands for, truncated toward zero and
// saturated to +-KeyValueStore::kIntegerLimit (NaN reads as 0).
int64_t wholeNumber(double number);

// Every readable row; unreadable ones are logged and left in the table.
// SQLite's code.
int loadRows(sqlite3* db, std::map<std::string, KeyValueStore::Value>& values);

}  // namespace storerows
}  // namespace eng
