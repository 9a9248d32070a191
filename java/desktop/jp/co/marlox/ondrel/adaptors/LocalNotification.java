// The desktop host's local notifications: log lines, nothing is scheduled.
package jp.co.marlox.ondrel.adaptors;

public final class LocalNotification {
    private LocalNotification() {}

    public static void showLocalNotification(String message, int interval, int tag) {
        System.err.println("[host] notification " + tag + " in " + interval + " s: " + message);
    }

    public static void cancelLocalNotification(int tag) {
        System.err.println("[host] notification " + tag + " cancelled");
    }
}
