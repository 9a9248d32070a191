// The desktop host's local notifications: nothing is scheduled, the log says
// what would be shown and at what time of the desktop's clock.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostLog;

import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import java.time.temporal.ChronoUnit;

public final class LocalNotification {
    private static final DateTimeFormatter WHEN = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss");

    private LocalNotification() {}

    public static void showLocalNotification(String message, int interval, int tag) {
        String at = LocalDateTime.now().plusSeconds(interval).truncatedTo(ChronoUnit.SECONDS).format(WHEN);
        HostLog.say("notification " + tag + " in " + interval + " s (at " + at + "): " + message);
    }

    public static void cancelLocalNotification(int tag) {
        HostLog.say("notification " + tag + " cancelled");
    }
}
