// The desktop host's natives and the quit question's answer.
#include "DesktopHost.h"

#include <iterator>

#include "eng/Application.h"
#include "eng/DesktopQuestion.h"
#include "eng/Director.h"
#include "eng/JniHelper.h"
#include "eng/Log.h"

namespace {

// Lets the Java host call into the game: the static natives turn their Java strings into
// std::string and pass them on, to the class's methods or to the engine's log. A quit question
// goes through AskQuit, which tries the script's answer, then the headless flag, then the dialog.
// The flag and the answer are process-wide variables, so they have to be set before the question
// comes.
bool g_headless = false;
int g_scriptAnswer = DesktopHost::kNobodyAsked;  // none until a script's `answer` line

std::string Text(JNIEnv* env, jstring s) {
    return eng::JniHelper::jstringToString(env, s);
}

jint JNICALL NativeAskQuit(JNIEnv* env, jclass, jstring title, jstring text, jstring yes, jstring no) {
    return DesktopHost::AskQuit(Text(env, title), Text(env, text), Text(env, yes), Text(env, no));
}

void JNICALL NativeFinishGame(JNIEnv*, jclass) {
    DesktopHost::FinishGame();
}

void JNICALL NativeWrite(JNIEnv* env, jclass, jstring line, jboolean warning) {
    const std::string text = Text(env, line);
    if (warning)
        eng::logTag("host", "%s", text.c_str());
    else
        eng::traceTag("host", "%s", text.c_str());
}

// A missing class or a refused registration leaves a Java exception pending, which has to be
// cleared before the next JNI call, such as the Bind of the other class. The class reference is
// deleted on both paths that found one.
bool Bind(JNIEnv* env, const char* className, const JNINativeMethod* methods, int count) {
    jclass cls = env->FindClass(className);
    bool bound = cls != nullptr && env->RegisterNatives(cls, methods, count) == JNI_OK;
    if (!bound) {
        eng::JniHelper::clearException(env);
        eng::log("desktop host: %s lacks its natives; the host runs without them", className);
    }
    if (cls)
        env->DeleteLocalRef(cls);
    return bound;
}

}  // namespace

bool DesktopHost::BindNatives(JNIEnv* env) {
    static const JNINativeMethod kActivity[] = {
        {const_cast<char*>("askQuit"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I"),
         reinterpret_cast<void*>(&NativeAskQuit)},
        {const_cast<char*>("finishGame"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&NativeFinishGame)},
    };
    static const JNINativeMethod kLog[] = {
        {const_cast<char*>("write"), const_cast<char*>("(Ljava/lang/String;Z)V"),
         reinterpret_cast<void*>(&NativeWrite)},
    };
    // Bound into a variable first: with both calls joined by &&, a failure of one would skip the
    // other.
    bool log = Bind(env, "jp/co/marlox/ondrel/HostLog", kLog, static_cast<int>(std::size(kLog)));
    return Bind(env, "jp/co/marlox/ondrel/TavinMainActivity", kActivity,
                static_cast<int>(std::size(kActivity))) &&
           log;
}

void DesktopHost::SetHeadless(bool headless) {
    g_headless = headless;
}

bool DesktopHost::AnswerCommand(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1 || (args[0] != "yes" && args[0] != "no")) {
        error = "answer needs yes or no";
        return false;
    }
    // Asking does not use the answer up: it holds for every later question until another `answer`
    // line replaces it.
    g_scriptAnswer = args[0] == "yes" ? kYes : kNo;
    return true;
}

// A window that cannot show the question gets no: a player is never sent
// out of the game without having said so, and closing the window still quits.
int DesktopHost::AskQuit(const std::string& title, const std::string& text, const std::string& yes,
                         const std::string& no) {
    // Comes before the headless check, so a script's yes or no also counts in a run without a
    // window.
    if (g_scriptAnswer != kNobodyAsked)
        return g_scriptAnswer;
    if (g_headless)
        return kNobodyAsked;
    switch (eng::DesktopQuestion{title, text, yes, no}.ask()) {
    case eng::DesktopQuestion::Answer::YES: return kYes;
    case eng::DesktopQuestion::Answer::NO: return kNo;
    case eng::DesktopQuestion::Answer::UNASKED: break;
    }
    eng::log(
        "desktop host: the quit question cannot be shown here: Back does not quit; close the window to quit");
    return kNo;
}

void DesktopHost::FinishGame() {
    // The background handler has to run before the director ends, since it does the saving;
    // without an application only the ending is left.
    if (eng::Application* app = eng::Application::getInstance())
        app->applicationDidEnterBackground();
    eng::Director::getInstance()->end();
}
