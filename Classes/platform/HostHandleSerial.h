// The serial numbers of every host handle table: one sequence for all of
// them, so that a handle of one table is never valid in another.
#pragma once

namespace tavin {

class HostHandleSerial {
public:
    // Positive and never repeated until the int wraps; 0 means "none".
    static int next();
};

}  // namespace tavin
