// The notification wrappers.
#include "platform/LocalNotification.h"

#include "eng/Log.h"
#include "platform/JniStaticCall.h"

namespace {
// Turns each reminder request into one call of a static Java method; the tag given to show is all
// that cancel passes to name a reminder.
const char* const kClass = "jp/co/marlox/ondrel/adaptors/LocalNotification";
}

void LocalNotification::show(const std::string& message, int interval, int tag) {
    eng::trace("LocalNotification::show in message=%s interval=%d tag=%d", message.c_str(), interval, tag);
    JniStaticCall call(kClass, "showLocalNotification", "(Ljava/lang/String;II)V");
    // The variadic JNI call checks no types: the arguments must match the signature in order and
    // width, the text first, then two jints.
    call.callVoid(call.string(message), static_cast<jint>(interval), static_cast<jint>(tag));
    eng::trace("LocalNotification::show out");
}

void LocalNotification::cancel(int tag) {
    eng::trace("LocalNotification::cancel in tag=%d", tag);
    JniStaticCall(kClass, "cancelLocalNotification", "(I)V").callVoid(static_cast<jint>(tag));
    eng::trace("LocalNotification::cancel out");
}
