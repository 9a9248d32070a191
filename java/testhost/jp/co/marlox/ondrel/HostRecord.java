// The test host's memory: every call the library makes is kept as one line
// "Class.method|arg|arg", and the answers the host gives are settable.
package jp.co.marlox.ondrel;

import java.util.ArrayList;
import java.util.List;

public final class HostRecord {
    private static final List<String> CALLS = new ArrayList<>();
    private static int bannerHeight;
    private static int iconHeight;
    private static String appName = "";
    private static boolean network;
    private static boolean installed;

    private HostRecord() {}

    public static synchronized void add(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object a : args) line.append('|').append(a);
        CALLS.add(line.toString());
    }

    public static synchronized List<String> calls() { return new ArrayList<>(CALLS); }

    public static synchronized String[] callArray() { return CALLS.toArray(new String[0]); }

    // Forgets the calls and puts every answer back to its default.
    public static synchronized void clear() {
        CALLS.clear();
        bannerHeight = 0;
        iconHeight = 0;
        appName = "";
        network = false;
        installed = false;
    }

    public static synchronized void setBannerHeight(int v) { bannerHeight = v; }
    public static synchronized void setIconHeight(int v) { iconHeight = v; }
    public static synchronized void setAppName(String v) { appName = v; }
    public static synchronized void setNetwork(boolean v) { network = v; }
    public static synchronized void setInstalled(boolean v) { installed = v; }

    static synchronized int bannerHeight() { return bannerHeight; }
    static synchronized int iconHeight() { return iconHeight; }
    static synchronized String appName() { return appName; }
    static synchronized boolean network() { return network; }
    static synchronized boolean installed() { return installed; }
}
