// SimProgress: the bar, the simulated day and the speed so far.
#include "sim/SimProgress.h"

#include <unistd.h>

#include <cstdio>

#include "eng/NumberText.h"

namespace {

// Draws one stderr line over itself with a carriage return. Update skips calls that come within
// 200 ms of the last drawing; Finish draws without that limit and ends the line.
const int kBarWidth = 30;
const auto kRedraw = std::chrono::milliseconds(200);
const long kDaySeconds = 86400;

}  // namespace

// Draw divides by the total, so zero or less becomes 1.
SimProgress::SimProgress(std::string name, long totalSeconds)
    : label(std::move(name)),
      total(totalSeconds > 0 ? totalSeconds : 1),
      isTerminal(isatty(STDERR_FILENO) == 1),
      start(std::chrono::steady_clock::now()),
      lastDraw(start) {}

void SimProgress::Update(long doneSeconds) {
    if (!isTerminal)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDraw < kRedraw)
        return;
    lastDraw = now;
    Draw(doneSeconds);
}

void SimProgress::Finish() {
    if (!isTerminal)
        return;
    Draw(total);
    std::fputc('\n', stderr);
}

void SimProgress::Draw(long done) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Multiplied before it is divided, to keep the integer steps: 43200 of 86400 gives 30 * 43200
    // / 86400 = 15 cells.
    const int filled = static_cast<int>(kBarWidth * done / total);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(kBarWidth, '.');
    // The day counts from 1 until done reaches total: 90000 of 172800 is day 2 of 2, and so is the
    // end.
    eng::printC(stderr, "\r%s [%s] %3ld%%  day %ld of %ld  %.0fx  ", label.c_str(), bar.c_str(),
                100 * done / total, done / kDaySeconds + (done < total ? 1 : 0), total / kDaySeconds,
                wall > 0 ? done / wall : 0.0);
    std::fflush(stderr);
}
