// The test host's activity: records the library's requests and lets a test
// report back through callC from a thread of the host's own.
package jp.co.marlox.ondrel;

public final class TavinMainActivity {
    private TavinMainActivity() {}

    public static native void callC(int value);

    // Loads the game library for this class's loader, as the phone's
    // activity does; native methods of host classes then bind to it.
    public static void loadLibrary(String path) { System.load(path); }

    public static void showucjl() { HostRecord.add("TavinMainActivity.showucjl"); }
    public static void showucsp() { HostRecord.add("TavinMainActivity.showucsp"); }
    public static void doquit() { HostRecord.add("TavinMainActivity.doquit"); }
    public static void showucbanner() { HostRecord.add("TavinMainActivity.showucbanner"); }

    // Reports value through callC from a new host thread, as a real host
    // does when its video or dialog ends.
    public static void callCFromThread(final int value) {
        Thread t = new Thread(() -> callC(value), "host-callC");
        t.setDaemon(true);
        t.start();
    }

    private static volatile boolean reportsDone = true;

    // Reports each value in turn through callC from one host thread, a few
    // microseconds apart, while the game's frames go on; reportsDone() tells
    // when the last one is sent.
    public static void callCEach(final int[] values) {
        reportsDone = false;
        Thread t = new Thread(() -> {
            for (int v : values) {
                callC(v);
                try {
                    Thread.sleep(0, 20000);
                } catch (InterruptedException e) {
                    break;
                }
            }
            reportsDone = true;
        }, "host-callC-each");
        t.setDaemon(true);
        t.start();
    }

    public static boolean reportsDone() { return reportsDone; }
}
