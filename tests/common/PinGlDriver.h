// Leak checking needs the graphics driver's code to stay mapped until the
// end: tearing a view down makes SDL unload the GL libraries, which unload
// the driver. A leak made inside an unloaded library is reported as
// "<unknown module>" and cannot be told apart from any other, so the
// driver's own leaks could not be suppressed by library name. PinGlDriver()
// opens one view and keeps every library then loaded for the life of the
// process.
#pragma once
#include <dlfcn.h>
#include <link.h>

#include "eng/GLView.h"

inline int PinLoadedLibrary(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0') {
        // Already loaded, so this only marks it: later unloads leave it mapped.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

inline void PinGlDriver() {
    eng::GLView* view = eng::GLView::create("driver", 16, 16, true);
    if (view)
        view->swapBuffers();
    dl_iterate_phdr(PinLoadedLibrary, nullptr);
    delete view;
}
