// MonkeyChecks: the rules read from the state dump, the restart comparison,
// and the order in which the checks run.
#include "debug/MonkeyChecks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "debug/JsonReader.h"
#include "eng/Director.h"
#include "eng/NumberText.h"
#include "state/GameManager.h"
#include "state/GameManagerField.h"
#include "state/Saturate.h"
#include "state/StateDump.h"

namespace {

// Ranges by hand; an array's every item must be in its range.
struct Range {
    const char* path;
    double lo, hi;
};
// clang-format off
const Range kRanges[] = {
    {"money",                       0, 999999},
    {"waitMoney",                   0, 256 * 25},
    {"shopLevels",                  0, 5},
    {"eventLevels",                 0, 4},
    {"eventType",                   0, 4},
    {"nowZukanPage",                0, 10},
    {"screenState",                 0, 2},
    {"dayChangeReturnState",        0, 2},
    {"createCustomerCount",         0, 1e8},
    {"feverCount",                  0, 1e8},
    {"tapNum",                      0, 109},
    {"createRarity",                0, 2},
    {"createSearchCount",           0, 29},
    {"customerTapNum",              0, 1e8},
    {"friendPoint",                 0, 1e9},
    {"createTiming",                0, 1e9},
    {"store.dayChangeIndex",        0, 9},
    {"store.upNowCustomerNum",      0, 50},
    {"store.downNowCustomerNum",    0, 50},
};
// clang-format on
// What a load may end on its own: an attraction or fever whose time ran out
// while the arrival clock was held (the title, the guide).
const char* const kEndedByLoad[] = {"canCreateCustomer", "createCustomerCount", "isFeverTime", "feverCount"};
// What the clock rule moves at a load, running or not.
const char* const kStarts[] = {"createStartTime", "eventStartTime", "feverStartTime"};
const int kMoneyCap = 999999;
const int kLeavingState = 8;
const int kEventSeconds = 1800;
const int kFeverSeconds = 15;

std::string OutOfRange(const Range& r, double v) {
    return eng::formatC("%s = %g is outside %g..%g", r.path, v, r.lo, r.hi);
}

// A store key that is missing reads as zero.
std::string RangeFault(const Range& r, const JsonValue* v) {
    if (!v && std::string(r.path).compare(0, 6, "store.") == 0)
        return "";
    if (!v)
        return std::string(r.path) + " is missing from the state dump";
    if (v->GetType() == JsonValue::ARRAY) {
        for (const JsonValue& item : v->GetItems()) {
            if (item.GetType() != JsonValue::NUMBER || item.GetNumber() < r.lo || item.GetNumber() > r.hi)
                return OutOfRange(r, item.GetNumber());
        }
        return "";
    }
    if (v->GetType() != JsonValue::NUMBER || v->GetNumber() < r.lo || v->GetNumber() > r.hi)
        return OutOfRange(r, v->GetNumber());
    return "";
}

// The types of a street's visitors that a save stores: all but the leaving.
std::string StoredVisitors(const JsonValue& dump, const char* table) {
    std::string types;
    if (const JsonValue* list = dump.Find(table)) {
        for (const JsonValue& c : list->GetItems()) {
            if (c.NumberAt("state", -1) != kLeavingState)
                types += std::to_string(static_cast<int>(c.NumberAt("type", -1))) + ",";
        }
    }
    return types;
}

bool IsTrue(const JsonValue& dump, const char* path) {
    const JsonValue* v = dump.FindPath(path);
    return v && v->GetType() == JsonValue::BOOL && v->GetBool();
}

// The arrival clock ran in the last frame: the game is animating, the
// streets are built, and neither the title nor a tutorial holds them still.
bool ArrivalClockRan(const JsonValue& dump) {
    return eng::Director::getInstance()->isAnimating() && IsTrue(dump, "mainScene.isObjInit") &&
           (!IsTrue(dump, "isGameMain") || dump.NumberAt("store.isStartHelp", 0) != 0) &&
           dump.NumberAt("lastClock", 0) == GameManager::GetRealTime();
}

}  // namespace

MonkeyChecks::MonkeyChecks() = default;
MonkeyChecks::~MonkeyChecks() = default;

std::string MonkeyChecks::AfterEvent() {
    if (!GameManager::GetInstance()->ValidateTables())
        return "an actor pointer sits in more than one slot";
    return ledger.Check();
}

std::string MonkeyChecks::AfterFrame(long event) {
    // The load's own save ends the wait, inside the load: a game that has
    // loaded with the wait still on never compared what it loaded.
    if (loadPending && GameManager::GetInstance()->GetIsLoadEnd())
        return "the game loaded after a restart without the save that ends its load";
    std::string fault = AfterEvent();
    if (fault.empty())
        fault = CheckDump(event);
    if (fault.empty() && !loadFault.empty())
        fault.swap(loadFault);
    return fault;
}

void MonkeyChecks::BeforeQuit() {
    ledger.Close();
    expected = lastSaved;
    loadPending = true;
    census.Reset();
    coverage.Reset();
}

// The load's own save comes right after it has read the store, before any
// frame has moved the game on: its state must be the one saved before the quit.
void MonkeyChecks::OnSave() {
    JsonValue dump;
    std::string error;
    if (!JsonValue::Parse(DumpStateJson(), dump, error)) {
        loadFault = "the state dump at a save does not parse: " + error;
        return;
    }
    lastSaved = ReadSaved(dump);
    if (!loadPending)
        return;
    loadPending = false;
    std::string fault = CompareSaved(expected, lastSaved);
    if (!fault.empty())
        loadFault = "after a restart: " + fault;
}

MonkeyChecks::SavedState MonkeyChecks::ReadSaved(const JsonValue& dump) {
    SavedState state;
    for (const GameManagerField& field : GameManager::Fields()) {
        if (const JsonValue* v = field.Has(GameManagerField::kSave) ? dump.Find(field.name) : nullptr)
            state.values[field.name] = v->ToText();
    }
    // Coins in flight are saved as money.
    double money = dump.NumberAt("money", 0) + dump.NumberAt("waitMoney", 0);
    state.values["money"] = std::to_string(static_cast<long long>(std::min<double>(money, kMoneyCap)));
    state.values["upCustomers"] = StoredVisitors(dump, "upCustomers");
    state.values["downCustomers"] = StoredVisitors(dump, "downCustomers");
    state.clockRan = dump.NumberAt("lastClock", 0) == GameManager::GetRealTime();
    state.clock = GameManager::GetRealTime();
    return state;
}

std::string MonkeyChecks::CompareSaved(const SavedState& want, const SavedState& got) {
    for (const auto& [name, text] : want.values) {
        auto it = got.values.find(name);
        bool mayEnd =
            !want.clockRan && std::count(std::begin(kEndedByLoad), std::end(kEndedByLoad), name) > 0;
        if (mayEnd)
            continue;
        const std::string expected = ExpectedAfterLoad(name, text, want, got);
        if (it == got.values.end() || it->second != expected)
            return name + " was saved as " + text +
                   (expected != text ? ", to load as " + expected + " by the clock," : std::string()) +
                   " but loads as " + (it == got.values.end() ? std::string("nothing") : it->second);
    }
    return "";
}

// The clock rule at a load: a save from the future (its clock ahead of the
// load's) counts as no time, so every start moves back by the gap; and a start
// still ahead of the load's clock starts at the load.
std::string MonkeyChecks::ExpectedAfterLoad(const std::string& name, const std::string& saved,
                                            const SavedState& want, const SavedState& got) {
    if (std::count(std::begin(kStarts), std::end(kStarts), name) == 0)
        return saved;
    long long start = std::strtoll(saved.c_str(), nullptr, 10) - std::max(0LL, want.clock - got.clock);
    start = SaturateToTime(std::min(start, got.clock));
    return std::to_string(start);
}

std::string MonkeyChecks::CheckDump(long event) {
    JsonValue dump;
    std::string error;
    if (!JsonValue::Parse(DumpStateJson(), dump, error))
        return "the state dump does not parse: " + error;
    coverage.Note(dump);
    std::string fault = CheckRanges(dump);
    if (fault.empty())
        fault = CheckStreets(dump);
    if (fault.empty())
        fault = CheckTimers(dump);
    if (fault.empty())
        fault = census.Check(dump, event);
    return fault;
}

std::string MonkeyChecks::CheckRanges(const JsonValue& dump) const {
    for (const Range& r : kRanges) {
        std::string fault = RangeFault(r, dump.FindPath(r.path));
        if (!fault.empty())
            return fault;
    }
    return "";
}

// Each street holds at most its 50 visitors, each of a walking type, and its
// stored count is the number of them that have not been tapped.
std::string MonkeyChecks::CheckStreets(const JsonValue& dump) const {
    std::string fault = CheckStreet(dump, "upCustomers", "store.upNowCustomerNum");
    return fault.empty() ? CheckStreet(dump, "downCustomers", "store.downNowCustomerNum") : fault;
}

std::string MonkeyChecks::CheckStreet(const JsonValue& dump, const char* table, const char* countKey) {
    const JsonValue* list = dump.Find(table);
    if (!list || list->GetItems().size() > GameManager::kStreetSlots)
        return std::string(table) + " is missing or too long";
    int staying = 0;
    for (const JsonValue& c : list->GetItems()) {
        double type = c.NumberAt("type", -1);
        if (type < 0 || type >= GameManager::kWalkingTypes)
            return std::string(table) + " holds a visitor of type " + std::to_string(type);
        staying += c.NumberAt("state", -1) != kLeavingState ? 1 : 0;
    }
    double stored = dump.NumberAt(countKey, 0);
    if (GameManager::GetInstance()->GetIsLoadEnd() && stored != staying)
        return std::string(table) + ": the stored count " + std::to_string(static_cast<int>(stored)) +
               " is not the " + std::to_string(staying) + " visitors staying";
    return "";
}

// Once the arrival clock has run in the last frame, nothing it ends may still
// run: no attraction past its time (unless an event holds it), no event past
// half an hour, no fever past 15 s, and none of them started in the future.
std::string MonkeyChecks::CheckTimers(const JsonValue& dump) const {
    const double now = GameManager::GetRealTime();
    if (!ArrivalClockRan(dump))
        return "";
    const double attraction = now - dump.NumberAt("createStartTime", 0);
    const double event = now - dump.NumberAt("eventStartTime", 0);
    const double fever = now - dump.NumberAt("feverStartTime", 0);
    const bool eventOn = IsTrue(dump, "isEventAction");
    if (IsTrue(dump, "canCreateCustomer") &&
        (attraction < 0 || (!eventOn && attraction > dump.NumberAt("createTimeMax", 0))))
        return "the attraction runs at " + eng::formatFixed(attraction, 6) + " s of its time";
    if (eventOn && (event < 0 || event > kEventSeconds))
        return "the event runs at " + eng::formatFixed(event, 6) + " s";
    if (IsTrue(dump, "isFeverTime") && (fever < 0 || fever > kFeverSeconds))
        return "fever time runs at " + eng::formatFixed(fever, 6) + " s";
    return "";
}
