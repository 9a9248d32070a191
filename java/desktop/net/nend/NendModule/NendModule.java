// The desktop host's stand-in for the nend banner module: log lines.
package net.nend.NendModule;

import jp.co.marlox.ondrel.adaptors.AdLog;

public final class NendModule {
    private NendModule() {}

    private static String edge(int position) { return position == 0 ? "top" : "bottom"; }

    public static void createNADView(String apiKey, String spotId, int position) {
        AdLog.say("nend " + edge(position) + " banner made (spot " + spotId + ")");
    }
    public static void showNADView(int position) { AdLog.say("nend " + edge(position) + " banner shown"); }
    public static void hideNADView(int position) { AdLog.say("nend " + edge(position) + " banner hidden"); }
}
