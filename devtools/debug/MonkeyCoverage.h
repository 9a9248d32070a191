// What the monkey has reached: each window of the icon bar and each pop-up,
// counted every time it opens, and the fever characters and fevers, counted
// as they come, read from the state dump frame by frame.
#pragma once
#include <string>

class JsonValue;

class MonkeyCoverage {
public:
    static constexpr int kWindowKinds = 5;  // attraction, stall, event, memories, option
    static constexpr int kPopUpKinds = 5;   // stall detail, event detail, guide, reward, review

    void Note(const JsonValue& dump);
    // A new scene (a restart): nothing is open.
    void Reset();
    long GetWindows() const;
    long GetPopUps() const;
    // "windows W (attraction a, ...), pop-ups P (stall detail s, ...), fever
    // characters C, fevers F"
    std::string Summary() const;

private:
    long windows[kWindowKinds] = {};
    long popUps[kPopUpKinds] = {};
    int lastKind = -1;              // the open window's kind, -1 for none
    bool lastUp[kPopUpKinds] = {};  // each pop-up showing at the last frame
    long feverCharas = 0, fevers = 0;
    bool lastChara = false, lastFever = false;  // a fever loaded as it was saved is not a new one
};
