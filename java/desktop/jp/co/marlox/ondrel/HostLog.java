// The desktop host's log: one line per host event, written through the
// executable into the game's log ("[host] ..."), so that the log file has
// them and the terminal shows only the warnings unless --verbose. Without
// the executable's natives (another program started the host) the lines
// go to stderr.
package jp.co.marlox.ondrel;

public final class HostLog {
    private static volatile boolean bound = true;

    private HostLog() {}

    // What routinely happens: the log file; the terminal only with --verbose.
    public static void say(String line) { emit(line, false); }

    // What went wrong: the terminal too.
    public static void warn(String line) { emit(line, true); }

    private static native void write(String line, boolean warning);

    private static void emit(String line, boolean warning) {
        if (bound) {
            try {
                write(line, warning);
                return;
            } catch (UnsatisfiedLinkError e) {
                bound = false;
            }
        }
        System.err.println("[host] " + line);
    }

    // A setting from a system property, else the environment, else the default.
    static String setting(String name, String fallback) {
        String v = System.getProperty(name);
        if (v == null) v = System.getenv(name);
        return v == null ? fallback : v;
    }
}
