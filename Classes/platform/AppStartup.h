// The library's start-up hook, with C linkage so that any glue can find it.
#pragma once
#include <jni.h>

extern "C" {
// Called once the library is loaded, with the JNI environment and the
// activity (both may be null on a desktop without a JVM). Creates the
// application delegate.
void yomise_app_init(JNIEnv* env, jobject activity);
}
