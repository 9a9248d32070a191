// A build without a JVM for its processor (a cross build): the desktop host
// cannot start, so the game runs as with --host none and says why.
#include <jni.h>

#include <cstdio>

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM**, void**, void*) {
    std::fputs("yomise: this build has no JVM; run it with --host none\n", stderr);
    return JNI_ERR;
}
