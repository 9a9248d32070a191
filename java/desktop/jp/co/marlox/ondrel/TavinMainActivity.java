// The desktop host's activity. start() loads the game library the way the
// phone does (System.load runs JNI_OnLoad, then the start-up hook through
// nativeInit). The reward video is simulated by a short wait on a host
// thread, the quit dialog confirms at once; both report through callC.
package jp.co.marlox.ondrel;

import java.util.concurrent.atomic.AtomicBoolean;

public final class TavinMainActivity {
    private static final AtomicBoolean VIDEO_PLAYING = new AtomicBoolean(false);
    private static volatile String dataDir = ".";

    private TavinMainActivity() {}

    public static native void callC(int value);

    private static native void nativeInit();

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
        HostLog.say("quit dialog: confirmed");
        callC(3);
    }

    public static void showucbanner() { HostLog.say("banner shown"); }
}
