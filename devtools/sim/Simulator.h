// The economy simulator: a new game played headless by one SimStyle, day
// after day, through the real main loop. It is the runner's frame driver:
// before each frame it lets the player act in a session, and between
// sessions it sends the game to the background, moves the game's clock to
// the next session and brings it back, so that the game's own rules for the
// time away bring the visitors. Frames are not drawn. At the end it writes
// the report: the CSV of every hour, the table of days and milestones, the
// chart, and how fast it ran.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "sim/SimPlayer.h"
#include "sim/SimProgress.h"
#include "sim/SimRecorder.h"

struct SimStyle;

class Simulator {
public:
    struct Config {
        const SimStyle* style = nullptr;
        int days = 1;
        uint32_t seed = 0;
        std::string reportDir;    // exists and is writable
        std::string chartScript;  // the plotting script; empty: no chart
    };

    explicit Simulator(const Config& config);
    // The frame driver: false once the last day is over.
    bool Step();
    // Writes the report into the report folder and prints the table and the
    // speed; false (with the reason on stderr) when a file could not be written.
    bool Finish();

    const SimRecorder& GetRecorder() const { return recorder; }
    // Simulated seconds per wall-clock second over the whole run.
    double GetSpeed() const;

private:
    void Start(int64_t now);
    bool IsSessionOver(int64_t now) const;
    void EndSession();
    bool ComeBack(int64_t now);
    bool EndRun();
    int64_t SessionStart() const;
    std::string Summary() const;
    bool WriteFile(const std::string& name, const std::string& text) const;
    void DrawChart() const;

    Config config;
    SimPlayer player;
    SimRecorder recorder;
    SimProgress progress;
    bool isStarted = false;
    bool isFinished = false;  // the last day is over
    bool inSession = false;
    int64_t startTime = 0;   // the game's clock at launch
    int64_t endTime = 0;     // the clock at the end of the last day
    int64_t sessionEnd = 0;  // the clock at which the current session ends
    int day = 0;             // of the next or current session
    int session = 0;         // its index in the day
    std::chrono::steady_clock::time_point wallStart;
    std::chrono::steady_clock::time_point wallEnd;
};
