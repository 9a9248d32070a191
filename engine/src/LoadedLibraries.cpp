// keepLoadedLibraries: each library already loaded is opened once more with
// RTLD_NODELETE, which only marks it: later unloads leave it mapped.
#include "eng/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace eng {

namespace {

int keepMapped(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0') {
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

void keepLoadedLibraries() {
    dl_iterate_phdr(keepMapped, nullptr);
}

}  // namespace eng
