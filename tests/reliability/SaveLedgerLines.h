// The save ledger a child game writes (--save-ledger: one line a full save,
// "KEY=VALUE ..."), read by the tests that stop the game and then look at
// what its store holds.
#pragma once
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../engine/ServicesTestDir.h"
#include "eng/KeyValueStore.h"

namespace save_ledger {

inline std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ServicesTestDir::read(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last save the ledger names; empty before the first.
inline std::string Last(const std::string& path) {
    const std::vector<std::string> lines = Lines(path);
    return lines.empty() ? std::string() : lines.back();
}

// Until the child has saved more than `before` times (or a while has passed).
inline void WaitForASave(const std::string& path, size_t before = 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Lines(path).size() <= before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The store's values for the keys of a ledger line, as a line of the same form.
inline std::string StoreLine(const eng::KeyValueStore* store, const std::string& ledgerLine) {
    std::istringstream in(ledgerLine);
    std::string line;
    for (std::string pair; in >> pair;) {
        const std::string key = pair.substr(0, pair.find('='));
        line += (line.empty() ? "" : " ") + key + "=" + std::to_string(store->getIntegerForKey(key));
    }
    return line;
}

}  // namespace save_ledger
