// Which queued quads cannot change the frame: those outside the design
// area, those whose every corner is fully transparent, and those that an
// opaque quad drawn later covers whole. Custom commands may read the frame,
// so cover counts only from the last custom command on.
#pragma once
#include <cstdint>
#include <vector>

#include "QuadGeometry.h"
#include "RenderQueue.h"

namespace eng {

// hidden[quad] is set to 1 for every quad that can be left out, 0 for the
// others; q.entries must be in drawing order.
void findHiddenQuads(const RenderQueue& q, const PixelRect& clip, std::vector<uint8_t>& hidden);

}  // namespace eng
