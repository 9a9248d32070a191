// The desktop host's log: one line on stderr per host event.
package jp.co.marlox.ondrel;

final class HostLog {
    private HostLog() {}

    static void say(String line) { System.err.println("[host] " + line); }

    // A setting from a system property, else the environment, else the default.
    static String setting(String name, String fallback) {
        String v = System.getProperty(name);
        if (v == null) v = System.getenv(name);
        return v == null ? fallback : v;
    }
}
