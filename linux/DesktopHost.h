// What the desktop Java host asks of the executable, as natives bound to
// its classes: the quit question at the window, ending the game as the
// phone's quit step does, and the host's log lines into the engine's log
// (the log file gets them; the terminal only what is a warning, unless
// --verbose). A script stands in for the player with `answer yes|no`.
#pragma once
#include <jni.h>

#include <string>
#include <vector>

class DesktopHost {
public:
    // The answers the host's askQuit receives (its Java side has the same numbers).
    static constexpr int kNobodyAsked = -1;  // headless: the host confirms as it always did
    static constexpr int kNo = 0;
    static constexpr int kYes = 1;

    // Binds the natives before the host starts; false (logged) when its classes lack them.
    static bool BindNatives(JNIEnv* env);
    // A headless run has nobody at a window: unless its script answers, the question is not asked.
    static void SetHeadless(bool headless);
    // The script command `answer yes|no`: from that line on, the quit question gets that answer.
    static bool AnswerCommand(const std::vector<std::string>& args, std::string& error);
    // The answer to the quit question, by the script, the player or nobody.
    static int AskQuit(const std::string& title, const std::string& text, const std::string& yes,
                       const std::string& no);
    // The game's quit step: the background handler saves, the engine ends.
    static void FinishGame();
};
