// The desktop host's activity. start() loads the game library the way the
// phone does (System.load runs JNI_OnLoad, then the start-up hook through
// nativeInit). The reward video is simulated by a short wait on a host
// thread and reports through callC. The quit dialog is a question the
// executable puts to the player at the window (askQuit): yes reports 3
// through callC and ends the game at once, with its save (finishGame), as
// the phone's activity finishes; no leaves the game as it was. A headless
// run has nobody to ask: unless its script answers, the dialog confirms and
// the game ends at its next touch, as the game's rule for 3 says.
package jp.co.marlox.ondrel;

import java.util.concurrent.atomic.AtomicBoolean;

public final class TavinMainActivity {
    private static final AtomicBoolean VIDEO_PLAYING = new AtomicBoolean(false);
    private static volatile String dataDir = ".";

    private TavinMainActivity() {}

    public static native void callC(int value);

    private static native void nativeInit();

    // The executable's: 1 yes, 0 no (or closed), -1 nobody could be asked.
    private static native int askQuit(String title, String question, String yes, String no);

    private static native void finishGame();

    // Called by the desktop executable with the library's path and the data folder.
    public static void start(String libraryPath, String dataFolder) {
        dataDir = dataFolder;
        HostLog.say("loading " + libraryPath);
        System.load(libraryPath);
        nativeInit();
    }

    static String dataDir() { return dataDir; }

    public static void showucjl() {
        if (!VIDEO_PLAYING.compareAndSet(false, true)) {
            HostLog.say("reward video already playing");
            return;
        }
        final boolean decline = "decline".equals(HostLog.setting("YOMISE_REWARD", ""));
        final long millis = rewardMillis();
        HostLog.say("reward video started (" + millis + " ms" + (decline ? ", will be declined)" : ")"));
        Thread t = new Thread(() -> playVideo(millis, decline), "host-video");
        t.setDaemon(true);
        t.start();
    }

    private static long rewardMillis() {
        try {
            return Math.max(0L, Long.parseLong(HostLog.setting("YOMISE_REWARD_MS", "3000")));
        } catch (NumberFormatException e) {
            return 3000L;
        }
    }

    private static void playVideo(long millis, boolean decline) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        HostLog.say(decline ? "reward video closed early: no reward" : "reward video watched: reward");
        VIDEO_PLAYING.set(false);
        callC(decline ? 2 : 1);
    }

    public static void showucsp() { HostLog.say("start-up placement shown"); }

    public static void doquit() {
        String[] t = QuitQuestion.texts();
        int answer;
        try {
            answer = askQuit(t[0], t[1], t[2], t[3]);
        } catch (UnsatisfiedLinkError e) {
            answer = -1;
        }
        if (answer == 0) {
            HostLog.say("quit dialog: declined");
            return;
        }
        HostLog.say(answer == 1 ? "quit dialog: confirmed"
                                : "quit dialog: confirmed (nobody to ask: at the next touch)");
        callC(3);
        if (answer == 1) finishGame();
    }

    public static void showucbanner() { HostLog.say("banner shown"); }
}
