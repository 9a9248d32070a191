// Engine-internal access to the director without creating it, for code that
// runs while the director is being torn down or was never made (node
// destructors, clean-up).
#pragma once

namespace eng {

class Director;

// The director if one exists, else nullptr.
Director* existingDirector();

}  // namespace eng
