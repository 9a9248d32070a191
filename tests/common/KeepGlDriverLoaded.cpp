// Before the first test of a sanitizer build, the graphics driver is pinned
// (PinGlDriver.h), so that its own leaks are named and suppressed.
#if defined(__SANITIZE_ADDRESS__)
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
