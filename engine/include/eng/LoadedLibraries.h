// Keeps every shared library loaded now mapped for the life of the process.
// A view torn down makes SDL unload the GL libraries and with them the
// graphics driver; a leak checker then reports the driver's own allocations
// as "<unknown module>", where they cannot be told from anyone else's, and
// a view made again loads the driver anew. Called once a view exists.
#pragma once

namespace eng {

void keepLoadedLibraries();

}  // namespace eng
