// Leak checking needs the graphics driver's code to stay mapped until the
// end: every test tears its view down, and with it SDL unloads the GL
// libraries, which unload the driver. A leak made inside an unloaded
// library is reported as "<unknown module>" and cannot be told apart from
// any other, so the driver's own leaks could not be suppressed by library
// name. Before the first test, one view is opened and every library then
// loaded is kept loaded for the life of the process.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include "eng/GLView.h"

namespace {

int KeepLoaded(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0') {
        // Already loaded, so this only marks it: later unloads leave it mapped.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

class KeepGlDriverLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        eng::GLView* view = eng::GLView::create("driver", 16, 16, true);
        if (view)
            view->swapBuffers();
        dl_iterate_phdr(KeepLoaded, nullptr);
        delete view;
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded());

}  // namespace
#endif
