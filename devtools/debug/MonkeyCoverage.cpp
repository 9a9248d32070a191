// MonkeyCoverage: openings counted on the way from closed to open.
#include "debug/MonkeyCoverage.h"

#include "debug/JsonReader.h"

namespace {

// Indexed by the window's "kind" number, so the order has to follow those numbers: Note reads a
// stall's detail at kind 1 and an event's pop-up at kind 2.
const char* const kWindowNames[MonkeyCoverage::kWindowKinds] = {"attraction", "stall", "event", "memories",
                                                                "option"};
const char* const kPopUpNames[MonkeyCoverage::kPopUpKinds] = {"stall detail", "event detail", "guide",
                                                              "reward prompt", "review prompt"};

bool IsTrue(const JsonValue* v) {
    return v && v->GetType() == JsonValue::BOOL && v->GetBool();
}

// A path absent from the dump and an explicit null both count as not there.
bool IsSet(const JsonValue* v) {
    return v && !v->IsNull();
}

std::string Counts(const char* const* names, const long* counts, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? ", " : "") + std::string(names[i]) + " " + std::to_string(counts[i]);
    return text;
}

}  // namespace

// Compares this dump with the flags kept from the previous call and counts only changes, so
// something that opens and closes between two calls is not counted.
void MonkeyCoverage::Note(const JsonValue& dump) {
    const JsonValue* window = dump.FindPath("mainScene.iconManager.window");
    const int kind = IsSet(window) ? static_cast<int>(window->NumberAt("kind", -1)) : -1;
    // Comparing kinds, not just open or closed, counts a direct switch: 0, 0, 2 over three dumps
    // adds one to kind 0 and one to kind 2. A kind outside the table is remembered but not
    // counted.
    if (kind >= 0 && kind < kWindowKinds && kind != lastKind)
        ++windows[kind];
    lastKind = kind;
    const JsonValue* review = dump.FindPath("mainScene.reviewNotice");
    // The slots share their index with kPopUpNames and popUps. A kind of 1 or 2 implies a window
    // was found, so the && keeps a null window from being dereferenced.
    const bool up[kPopUpKinds] = {
        kind == 1 && IsTrue(window->Find("isDetailShown")),
        kind == 2 && IsTrue(window->Find("isPopUp")),
        IsSet(dump.Find("help")),
        IsSet(dump.FindPath("mainScene.rewardPrompt")),
        review && !review->GetItems().empty() && IsSet(&review->GetItems()[0]),
    };
    for (int i = 0; i < kPopUpKinds; ++i) {
        if (up[i] && !lastUp[i])
            ++popUps[i];
        lastUp[i] = up[i];
    }
    const bool chara = IsSet(dump.Find("feverChara"));
    const bool fever = IsTrue(dump.Find("isFeverTime"));
    feverCharas += chara && !lastChara ? 1 : 0;
    fevers += fever && !lastFever ? 1 : 0;
    lastChara = chara;
    lastFever = fever;
}

// The totals stay, so the counts run on across restarts.
void MonkeyCoverage::Reset() {
    lastKind = -1;
    for (bool& up : lastUp) up = false;
    lastChara = false;
}

long MonkeyCoverage::GetWindows() const {
    long n = 0;
    for (long w : windows) n += w;
    return n;
}

long MonkeyCoverage::GetPopUps() const {
    long n = 0;
    for (long p : popUps) n += p;
    return n;
}

std::string MonkeyCoverage::Summary() const {
    return "windows " + std::to_string(GetWindows()) + " (" + Counts(kWindowNames, windows, kWindowKinds) +
           "), pop-ups " + std::to_string(GetPopUps()) + " (" + Counts(kPopUpNames, popUps, kPopUpKinds) +
           "), fever characters " + std::to_string(feverCharas) + ", fevers " + std::to_string(fevers);
}
