// Touches and key codes delivered to listeners.
#pragma once
#include "eng/Types.h"

namespace eng {

class Touch {
public:
    Touch(int id, const Vec2& location, const Vec2& start) : id_(id), location_(location), start_(start) {}
    int getId() const { return id_; }
    // In design units, origin bottom left.
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
};

// The engine's key enumeration; KEY_BACK is 6 (Esc and Backspace on the desktop).
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_BACK = 6,
    KEY_ESCAPE = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_ENTER = 9,
    KEY_SPACE = 10,
    KEY_MENU = 11,
    KEY_OTHER = 100,
};

}  // namespace eng
