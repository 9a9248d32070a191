// The monkey's invariants. Each check returns "" or the rule that is broken:
// the wallet's account, the actor tables, the state dump (it parses, every
// level and count in its range, the stored visitor counts, timers that end),
// the nodes of the scene, and after a restart the state equal to what was
// saved.
#pragma once
#include <map>
#include <string>

#include "debug/MoneyLedger.h"
#include "debug/MonkeyCoverage.h"
#include "debug/NodeCensus.h"

class JsonValue;

class MonkeyChecks {
public:
    MonkeyChecks();
    ~MonkeyChecks();
    MonkeyChecks(const MonkeyChecks&) = delete;
    MonkeyChecks& operator=(const MonkeyChecks&) = delete;

    // After an event's touches, key or clock step: the wallet and the tables.
    std::string AfterEvent();
    // After a frame: all of it.
    std::string AfterFrame(long event);
    // Before a quit: the next load must give what was saved last.
    void BeforeQuit();
    // A restart has loaded the game and compared it (or there was none).
    bool IsLoadPending() const { return loadPending; }
    // Told by the save listener: every full save, with the state it stores.
    void OnSave();

    const MonkeyCoverage& GetCoverage() const { return coverage; }
    long GetQuietChecks() const { return census.GetComparisons(); }

private:
    // The saved fields (by name, as dump texts) and the visitors a full save stores.
    struct SavedState {
        std::map<std::string, std::string> values;
        bool clockRan = false;  // the arrival clock had run at the time of the save
        long long clock = 0;    // the clock at the save
    };
    static SavedState ReadSaved(const JsonValue& dump);
    static std::string CompareSaved(const SavedState& want, const SavedState& got);
    static std::string ExpectedAfterLoad(const std::string& name, const std::string& saved,
                                         const SavedState& want, const SavedState& got);

    std::string CheckDump(long event);
    std::string CheckRanges(const JsonValue& dump) const;
    std::string CheckStreets(const JsonValue& dump) const;
    static std::string CheckStreet(const JsonValue& dump, const char* table, const char* countKey);
    std::string CheckTimers(const JsonValue& dump) const;

    MoneyLedger ledger;
    NodeCensus census;
    MonkeyCoverage coverage;
    SavedState lastSaved;  // at the last full save
    SavedState expected;   // what the load after a quit must give
    bool loadPending = false;
    std::string loadFault;  // found by the load's own save, reported at the next check
};
