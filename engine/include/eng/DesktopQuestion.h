// A yes/no question for the player at the desktop window, in a message box
// of the system's: Return answers yes, Escape and closing the box answer no.
// The game's frames wait while it is open.
#pragma once
#include <string>

namespace eng {

struct DesktopQuestion {
    std::string title;
    std::string text;
    std::string yes;
    std::string no;

    enum class Answer { YES, NO, UNASKED };
    // UNASKED where nobody could see the box (the offscreen and dummy video
    // drivers, no window) or where the system cannot show one (with a log line).
    Answer ask() const;
};

}  // namespace eng
