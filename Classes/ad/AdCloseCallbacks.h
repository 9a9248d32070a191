// The host's calls into the library when the player has closed a full-screen
// ad or a reward wall. self and delegate are the handles the host was given
// with the show (ad/AdCloseDelegate.h); an unknown, stale or mismatched
// delegate handle is logged and dropped, so the host can never make the
// library call through a dead or made-up pointer.
#pragma once
#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial(JNIEnv* env,
                                                                                             jclass cls,
                                                                                             jint self,
                                                                                             jint delegate);
JNIEXPORT void JNICALL Java_jp_co_marlox_ondrel_adaptors_AdIMobileAdaptor_onClosedInterstitial(JNIEnv* env,
                                                                                               jclass cls,
                                                                                               jint self,
                                                                                               jint delegate);
JNIEXPORT void JNICALL
Java_jp_co_marlox_ondrel_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(JNIEnv* env,
                                                                                           jclass cls,
                                                                                           jint self,
                                                                                           jint delegate);
}
