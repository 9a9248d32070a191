// The desktop host's ad log: a desktop has no ad networks, so each ad view
// is one line in the host log saying what the phone would show; a full-screen ad
// is closed at once on a host thread, as the player's tap would close it.
package jp.co.marlox.ondrel.adaptors;

import jp.co.marlox.ondrel.HostLog;

public final class AdLog {
    private AdLog() {}

    public static void say(String line) { HostLog.say("ad: " + line); }

    public static void closeSoon(String what, Runnable close) {
        say(what + " closed by the player");
        Thread t = new Thread(close, "host-ad-close");
        t.setDaemon(true);
        t.start();
    }
}
