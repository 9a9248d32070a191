// The save ledger: one line appended to a file at every full save, just
// before it commits, naming what the save stores of the money, the stall and
// event levels and the collection ("money=1500 shopLv1=1 ..."). A test that
// kills the game at any moment compares the store with the last lines: the
// store must hold one of them whole. A line that cannot be written, or a
// close that fails, is a ledger that no longer names the saves: the owner
// ends the run.
#pragma once
#include <string>

class SaveLedger {
public:
    // Opens (creates, appends to) the file; IsOpen() tells whether it could.
    explicit SaveLedger(const std::string& path);
    ~SaveLedger();
    SaveLedger(const SaveLedger&) = delete;
    SaveLedger& operator=(const SaveLedger&) = delete;

    bool IsOpen() const { return fd >= 0; }
    // Appends the line of the save now being written, as the store holds it;
    // after a failed line it writes no more.
    void Record();
    // Closes the file; false when it or any line before failed (logged).
    bool Close();
    bool HasFailed() const { return failed; }
    // The line for the store's present values: keys in a fixed order.
    static std::string Line();

private:
    int fd = -1;
    bool failed = false;
    std::string path;
};
