// Before the first test of a sanitizer build, the graphics driver is pinned
// (PinGlDriver.h): its own leaks are then named and suppressed, and the
// thread checker's suppressions by library stay valid (it stops a run when
// a library they name is unloaded).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <gtest/gtest.h>

#include "PinGlDriver.h"

namespace {

class KeepGlDriverLoaded : public ::testing::Environment {
public:
    void SetUp() override { PinGlDriver(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded());

}  // namespace
#endif
