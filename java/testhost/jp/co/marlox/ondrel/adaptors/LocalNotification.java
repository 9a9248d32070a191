// The test host's local notifications: recorded only.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostRecord;

public final class LocalNotification {
    private LocalNotification() {}

    public static void showLocalNotification(String message, int interval, int tag) {
        HostRecord.add("LocalNotification.showLocalNotification", message, interval, tag);
    }

    public static void cancelLocalNotification(int tag) {
        HostRecord.add("LocalNotification.cancelLocalNotification", tag);
    }
}
