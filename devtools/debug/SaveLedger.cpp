// SaveLedger: the line is written with one write(2) on a file opened for
// appending, so it is in the kernel (and survives a SIGKILL) before the save
// it names commits.
#include "debug/SaveLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/GameManagerField.h"

namespace {

// The fields of a save that the line names, besides the money.
const char* const kFields[] = {"shopLevels", "eventLevels", "isCollection"};

}  // namespace

SaveLedger::SaveLedger(const std::string& path) : path(path) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        eng::log("SaveLedger: cannot open %s: %s", eng::clipForMessage(path).c_str(), std::strerror(errno));
}

SaveLedger::~SaveLedger() {
    Close();
}

bool SaveLedger::Close() {
    if (fd >= 0 && ::close(fd) != 0 && !failed) {
        failed = true;
        eng::log("SaveLedger: cannot write %s (at its close): %s", eng::clipForMessage(path).c_str(),
                 std::strerror(errno));
    }
    fd = -1;
    return !failed;
}

std::string SaveLedger::Line() {
    const eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    std::string line = "money=" + std::to_string(store->getIntegerForKey("money"));
    for (const GameManagerField& field : GameManager::Fields()) {
        if (std::find(std::begin(kFields), std::end(kFields), std::string(field.name)) == std::end(kFields))
            continue;
        for (int i = 0; i < field.count; ++i) {
            const std::string key = field.KeyOf(i);
            line += " " + key + "=" + std::to_string(store->getIntegerForKey(key));
        }
    }
    return line;
}

void SaveLedger::Record() {
    if (fd < 0 || failed)
        return;
    const std::string line = Line() + "\n";
    const ssize_t written = ::write(fd, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size()))
        return;
    failed = true;
    eng::log("SaveLedger: cannot write %s: %s", eng::clipForMessage(path).c_str(),
             written < 0 ? std::strerror(errno) : "the line was cut short");
}
