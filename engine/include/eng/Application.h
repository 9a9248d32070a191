// Base of the game's application delegate: the three lifecycle handlers that
// the runner (or a platform glue) calls.
#pragma once

namespace eng {

class Application {
public:
    static Application* getInstance();  // the one delegate that exists, or nullptr
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    Application();
};

}  // namespace eng
