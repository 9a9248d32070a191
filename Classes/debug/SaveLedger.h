// The save ledger: one line appended to a file at every full save, just
// before it commits, naming what the save stores of the money, the stall and
// event levels and the collection ("money=1500 shopLv1=1 ..."). A test that
// kills the game at any moment compares the store with the last lines: the
// store must hold one of them whole.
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
    // Appends the line of the save now being written, as the store holds it.
    void Record();
    // The line for the store's present values: keys in a fixed order.
    static std::string Line();

private:
    int fd = -1;
};
