// A progress bar for long simulations, on the terminal only: redrawn in
// place a few times a second, and nothing at all when stderr is a file or
// a pipe (a test, a log).
#pragma once
#include <chrono>
#include <string>

class SimProgress {
public:
    SimProgress(std::string label, long totalSeconds);
    // Simulated seconds done so far.
    void Update(long doneSeconds);
    // The full bar and the end of its line.
    void Finish();

private:
    void Draw(long doneSeconds);

    std::string label;
    long total;
    bool isTerminal;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point lastDraw;
};
