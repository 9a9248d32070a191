// The desktop window's size in window points: the --window-scale value, the
// size remembered between runs in a small text file ("W H"), and fitting a
// size into the display.
#pragma once
#include <string>

namespace eng {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// A plain positive decimal ("1", "0.5", "1.25") from 0.1 to 8: digits and
// one point only, so no sign, exponent, "inf" or "nan" gets through.
bool parseWindowScale(const std::string& text, double& scale);
// base times scale, rounded to whole points.
WindowSize scaledSize(WindowSize base, double scale);
// The size remembered in path. false when there is none; a file that is
// there but malformed, absurd or no plain file also gets a log line.
bool readWindowSize(const std::string& path, WindowSize& size);
// false with a log line when it cannot be written or is no size to keep.
bool writeWindowSize(const std::string& path, WindowSize size);
// Shrinks size, keeping its aspect, until it fits into area; true when it had to.
bool fitInto(WindowSize& size, WindowSize area);
// The usable part of the first display (without task bars); false when unknown.
bool usableDisplayArea(WindowSize& area);
// The part of the usable area a window is fitted into when it gets no size
// or one too large: 90% of the height, so that its title bar stays on screen.
WindowSize windowShare(WindowSize usable);
// The size of a window without a size of its own: base, fitted into the share.
WindowSize defaultWindowSize(WindowSize base);

}  // namespace eng
