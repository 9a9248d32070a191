// Opens one view, so that the graphics driver is loaded, and keeps it loaded
// for the life of the process (eng/LoadedLibraries.h): the leak checker can
// then name the driver's own leaks and the suppressions match them.
#pragma once
#include "eng/GLView.h"
#include "eng/LoadedLibraries.h"

inline void PinGlDriver() {
    eng::GLView* view = eng::GLView::create("driver", 16, 16, true);
    if (view)
        view->swapBuffers();
    eng::keepLoadedLibraries();
    delete view;
}
