// The application delegate: launch, background and foreground of the game,
// and the save on leaving the foreground. One object for the life of the
// process, created by the library's start-up hook.
#pragma once
#include <functional>

#include "eng/Application.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate();
    // Process teardown: runs the background handler once more so that
    // progress is saved if it was not yet.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    bool GetIsInBackground() const { return inBackground; }

    // Runs first in the launch: the store is open and nothing has read it yet
    // (the desktop applies a store seed here). Returning false ends the run
    // before anything of the game is made.
    static void SetLaunchHook(std::function<bool()> hook);

private:
    void SetUpDirector();
    void NoteNextArrival();
    void CancelReminder();

    bool inBackground = false;       // repeated background notifications save once
    bool isReminderPending = false;  // this run scheduled a reminder that a return cancels
};
