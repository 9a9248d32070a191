// Shared set-up of the settings-store tests: a fresh folder, the log lines
// the store writes, raw SQL on a file, and the rows a database file holds on
// its own (its WAL not read).
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "ServicesTestDir.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logged.push_back(m); });
    }
    void TearDown() override {
        eng::KeyValueStore::destroyInstance();
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }
    eng::KeyValueStore* open() { return eng::KeyValueStore::openAt(dbPath()); }
    std::string dbPath() const { return dir / "store.db"; }
    void sql(const std::string& path, const char* text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, text, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // key -> value as text, read from the file alone; empty when it cannot be read.
    static std::map<std::string, std::string> rowsOfFileAlone(const std::string& path) {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        std::string uri = "file:" + path + "?immutable=1";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    bool loggedWith(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ServicesTestDir dir;
    std::vector<std::string> logged;
};
