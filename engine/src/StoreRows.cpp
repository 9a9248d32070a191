// A row's value must be a number; a copy tool or a hand edit can leave one
// as text, which is read when the text is the number and nothing else.
#include "StoreRows.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "eng/Log.h"
#include "eng/NumberText.h"

namespace eng {
namespace storerows {

namespace {

// The range check comes before the cast, so a stored 3 or -1 is refused and type keeps what it
// held.
bool typeFromColumn(int stored, KeyValueStore::Type& type) {
    if (stored < 0 || stored > 2) {
        return false;
    }
    type = static_cast<KeyValueStore::Type>(stored);
    return true;
}

// The answer only decides whether loadRows logs. NaN fails the INT comparison and so counts as out
// of range, while a FLOAT may be NaN or infinite but not a finite 1e39, which is above FLT_MAX.
bool inRange(const KeyValueStore::Value& v) {
    switch (v.type) {
    case KeyValueStore::Type::INT:
        return std::fabs(v.number) <= static_cast<double>(KeyValueStore::kIntegerLimit);
    case KeyValueStore::Type::BOOL: return v.number == 0.0 || v.number == 1.0;
    case KeyValueStore::Type::FLOAT:
        return std::isnan(v.number) || std::fabs(v.number) <= FLT_MAX || std::isinf(v.number);
    }
    return false;
}

std::string columnText(sqlite3_stmt* stmt, int i) {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. A NULL column gives an empty string.
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
}

// The stored number, or false for a value that is none.
bool readNumber(sqlite3_stmt* stmt, const std::string& key, double& number) {
    // The type is asked for before columnText can convert the value; after a conversion SQLite
    // leaves it undefined.
    int valueType = sqlite3_column_type(stmt, 2);
    if (valueType == SQLITE_INTEGER || valueType == SQLITE_FLOAT) {
        number = sqlite3_column_double(stmt, 2);
        return true;
    }
    if (valueType != SQLITE_TEXT || !parseDecimal(columnText(stmt, 2), number)) {
        return false;
    }
    log("KeyValueStore: key \"%s\" holds its number as text; read as %.17g", key.c_str(), number);
    return true;
}

}  // namespace

int64_t wholeNumber(double number) {
    const double limit = static_cast<double>(KeyValueStore::kIntegerLimit);
    if (std::isnan(number)) {
        return 0;
    }
    // Clamping comes before the cast because casting a double outside int64_t's range is
    // undefined; -2.7 gives -2.
    return static_cast<int64_t>(number < -limit ? -limit : (number > limit ? limit : number));
}

int loadRows(sqlite3* db, std::map<std::string, KeyValueStore::Value>& values) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Back to SQLITE_OK so that the loop condition steps again, also after the continue below.
        rc = SQLITE_OK;
        std::string key = columnText(stmt, 0);
        KeyValueStore::Value v;
        if (!typeFromColumn(sqlite3_column_int(stmt, 1), v.type) || !readNumber(stmt, key, v.number)) {
            log("KeyValueStore: ignoring malformed entry for key \"%s\"", key.c_str());
            continue;
        }
        if (!inRange(v)) {
            log("KeyValueStore: stored value of key \"%s\" is out of range; reads are clamped", key.c_str());
        }
        // An out-of-range number is kept as stored, and a later row with the same key replaces the
        // earlier one.
        values[key] = v;
    }
    sqlite3_finalize(stmt);
    // SQLITE_DONE is the normal end; on another code the rows read so far stay in values.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace storerows
}  // namespace eng
