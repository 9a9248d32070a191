// Native wrappers of the host's local notifications: schedule a reminder in
// `interval` seconds under a tag, or cancel the one under a tag.
#pragma once
#include <string>

class LocalNotification {
public:
    static void show(const std::string& message, int interval, int tag);
    static void cancel(int tag);
};
