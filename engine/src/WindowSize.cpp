// Window sizes: the scale on the command line, the remembered size's file
// and fitting into the display. The file is outside input (a player may edit
// it, a crash may cut it): it is read to a small limit and checked whole.
#include "WindowSize.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "eng/Log.h"

namespace eng {

namespace {

const double kMinWindowScale = 0.1;
const double kMaxWindowScale = 8.0;
const size_t kMaxScaleText = 16;
const int kMinWindowSide = 64;
const int kMaxWindowSide = 16384;
const size_t kMaxWindowFileBytes = 64;
const float kMaxScreenShare = 0.9f;  // of the usable display height

// Refuses signs and the empty string too, so std::stoi is never handed text it would throw on.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Shared by reading and writing, so a size that was written passes the same bounds when it is read
// back.
bool isPlausible(WindowSize size) {
    return size.width >= kMinWindowSide && size.width <= kMaxWindowSide && size.height >= kMinWindowSide &&
           size.height <= kMaxWindowSide;
}

// Two whole numbers and white space only.
bool parseSize(const std::string& text, WindowSize& size) {
    // The third extraction has to fail, otherwise something follows the two numbers. Five digits
    // are enough for kMaxWindowSide and keep std::stoi from overflowing: 99999 still converts and
    // is left to isPlausible.
    std::istringstream in(text);
    std::string width, height, rest;
    if (!(in >> width >> height) || (in >> rest) || !isDigits(width) || !isDigits(height) ||
        width.size() > 5 || height.size() > 5) {
        return false;
    }
    size = {std::stoi(width), std::stoi(height)};
    return true;
}

// At most one byte past the limit, so that a long file shows as too long.
bool readHead(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    text.assign(kMaxWindowFileBytes + 1, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // A file shorter than the buffer sets eofbit and failbit but not badbit, so it counts as read;
    // gcount has already cut text to the bytes received.
    return !in.bad();
}

}  // namespace

bool parseWindowScale(const std::string& text, double& scale) {
    // Checked before from_chars, which would itself accept a minus sign, "inf" or "nan". A lone
    // "." has no digit and is refused here, while ".5" passes.
    if (text.size() > kMaxScaleText || text.find_first_of("0123456789") == std::string::npos ||
        text.find_first_not_of("0123456789.") != std::string::npos || text.find('.') != text.rfind('.')) {
        return false;
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The number must use up the whole text and lie within the limits; scale is left untouched on
    // failure.
    if (result.ec != std::errc() || result.ptr != end || value < kMinWindowScale || value > kMaxWindowScale) {
        return false;
    }
    scale = value;
    return true;
}

WindowSize scaledSize(WindowSize base, double scale) {
    // Rounds to the nearest pixel instead of cutting: 641 * 1.5 = 961.5 becomes 962.
    return {static_cast<int>(std::lround(base.width * scale)),
            static_cast<int>(std::lround(base.height * scale))};
}

bool readWindowSize(const std::string& path, WindowSize& size) {
    std::error_code ec;
    // The error_code overload does not throw. A missing file returns silently; a directory, a pipe
    // or a failed query falls through to the logged refusal without being opened.
    std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) {
        return false;
    }
    std::string text;
    WindowSize read;
    if (type != std::filesystem::file_type::regular || !readHead(path, text)) {
        log("window: cannot read %s: the window gets its default size", clipForMessage(path).c_str());
        return false;
    }
    // The length is tested first because text holds only the head of a long file, and that head
    // alone could parse as a good size.
    if (text.size() > kMaxWindowFileBytes || !parseSize(text, read) || !isPlausible(read)) {
        log("window: %s holds no usable size (want \"WIDTH HEIGHT\", each %d to %d): the window gets its "
            "default size",
            clipForMessage(path).c_str(), kMinWindowSide, kMaxWindowSide);
        return false;
    }
    size = read;
    return true;
}

// A size the next start would refuse is not written: the file keeps the last good one.
bool writeWindowSize(const std::string& path, WindowSize size) {
    if (!isPlausible(size)) {
        log("window: %dx%d is not remembered (each side %d to %d)", size.width, size.height, kMinWindowSide,
            kMaxWindowSide);
        return false;
    }
    // Opening truncates the old file, so the plausibility check has to come before this line.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << size.width << ' ' << size.height << '\n';
    // Closing flushes the buffer, so a failed write shows in the stream state tested next.
    out.close();
    if (!out) {
        log("window: cannot remember the window size in %s", clipForMessage(path).c_str());
        return false;
    }
    return true;
}

// Only ever shrinks, by one factor for both sides, and returns whether size changed. 1600x1200
// into 1200x600 has the factors 0.75 and 0.5; the smaller one gives 800x600.
bool fitInto(WindowSize& size, WindowSize area) {
    if (area.width <= 0 || area.height <= 0 || (size.width <= area.width && size.height <= area.height)) {
        return false;
    }
    double factor = std::min(double(area.width) / size.width, double(area.height) / size.height);
    // Keeps a very flat or narrow size from rounding to 0: 1000x1 into 100x100 gives 100x1.
    size.width = std::max(1, static_cast<int>(std::lround(size.width * factor)));
    size.height = std::max(1, static_cast<int>(std::lround(size.height * factor)));
    return true;
}

// Asks about display 0 only; area is set only on success.
bool usableDisplayArea(WindowSize& area) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return false;
    }
    area = {usable.w, usable.h};
    return true;
}

// Only the height is reduced, and the fraction is dropped: 1366x768 becomes 1366x691.
WindowSize windowShare(WindowSize usable) {
    return {usable.width, static_cast<int>(float(usable.height) * kMaxScreenShare)};
}

// Returns base unchanged when it already fits or no display area is known. With 1366x768 usable,
// 1920x1080 is fitted into 1366x691 and becomes 1228x691.
WindowSize defaultWindowSize(WindowSize base) {
    WindowSize area;
    if (usableDisplayArea(area)) {
        fitInto(base, windowShare(area));
    }
    return base;
}

}  // namespace eng
