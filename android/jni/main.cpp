// The library's entry points for its host: JNI_OnLoad keeps the JavaVM for
// the native wrappers, and the start-up hook creates the application
// delegate. The engine's Android glue calls the hook on the phone; the
// desktop host calls it through TavinMainActivity.nativeInit().
#include <jni.h>

#include "eng/JniHelper.h"
#include "eng/Log.h"
#include "platform/AppStartup.h"
#include "scene/AppDelegate.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

void yomise_app_init(JNIEnv*, jobject) {
    eng::traceTag("main", "yomise_app_init: creating the application delegate");
    // A second call (a host that starts twice) must not make a second delegate.
    if (eng::Application::getInstance() != nullptr)
        return;
    new AppDelegate();  // lives as long as the process; the engine reaches it through
                        // Application::getInstance()
}

JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_TavinMainActivity_nativeInit(JNIEnv* env, jclass cls) {
    yomise_app_init(env, cls);
}

}  // extern "C"
