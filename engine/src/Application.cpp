// The registry of the one live application delegate.
#include "eng/Application.h"

#include "eng/Log.h"

namespace eng {

namespace {
Application* g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

Application::Application() {
    if (g_application) {
        log("Application: a second delegate replaces the first");
    }
    g_application = this;
}

Application::~Application() {
    if (g_application == this) {
        g_application = nullptr;
    }
}

}  // namespace eng
