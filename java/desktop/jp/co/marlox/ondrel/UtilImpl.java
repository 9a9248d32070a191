// The desktop host's utilities. A share is written into the "shares" folder
// of the data folder: share-NNNN.txt with the service, message and link, and
// share-NNNN.png with the picture. File names are fixed with a counter; no
// text from the game ever becomes part of a path.
package jp.co.marlox.ondrel;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.Locale;

public final class UtilImpl {
    private UtilImpl() {}

    public static boolean isEnableUseNetwork() { return false; }

    public static boolean isInstalled(String appid) { return false; }

    public static void execByURL(String url) { HostLog.say("open link " + url); }

    public static void execTweet(String m, String u) { share("Twitter", m, u, null); }
    public static void execFacebook(String m, String u) { share("Facebook", m, u, null); }
    public static void execLine(String m, String u) { share("LINE", m, u, null); }
    public static void execKakaotalk(String m, String u) { share("KakaoTalk", m, u, null); }
    public static void execWeibo(String m, String u) { share("Weibo", m, u, null); }
    public static void execWechat(String m, String u) { share("WeChat", m, u, null); }

    public static void execTweetWithImage(String m, String u, String i) { share("Twitter", m, u, i); }
    public static void execFacebookWithImage(String m, String u, String i) { share("Facebook", m, u, i); }
    public static void execLineWithImage(String m, String u, String i) { share("LINE", m, u, i); }
    public static void execKakaotalkWithImage(String m, String u, String i) { share("KakaoTalk", m, u, i); }
    public static void execWeiboWithImage(String m, String u, String i) { share("Weibo", m, u, i); }
    public static void execWechatWithImage(String m, String u, String i) { share("WeChat", m, u, i); }

    public static int getAdBannerHeight() { return 0; }

    public static int getAdIconHeight() { return 0; }

    public static String getAppName() { return "Yomise"; }

    // Only files inside the data folder may be removed: the game removes its
    // own screenshot, and nothing else should be reachable through this call.
    public static void removeFile(String filename) {
        try {
            // Real paths, so that neither ".." nor a linked folder leads out.
            Path data = Paths.get(TavinMainActivity.dataDir()).toRealPath();
            Path given = Paths.get(filename).toAbsolutePath();
            Path folder = given.getParent() == null ? given : given.getParent();
            Path file = folder.toRealPath().resolve(given.getFileName());
            if (!file.startsWith(data)) {
                HostLog.warn("remove refused outside the data folder: " + filename);
                return;
            }
            Files.deleteIfExists(file);
            HostLog.say("removed " + file);
        } catch (IOException | RuntimeException e) {
            HostLog.warn("remove failed: " + e.getMessage());
        }
    }

    private static synchronized void share(String service, String message, String url, String image) {
        try {
            Path folder = Paths.get(TavinMainActivity.dataDir(), "shares");
            Files.createDirectories(folder);
            int n = 1;
            // Locale.ROOT: the user's locale may write the counter in other digits.
            while (Files.exists(folder.resolve(String.format(Locale.ROOT, "share-%04d.txt", n)))) n++;
            String text = "service: " + service + "\nmessage: " + message + "\nlink: " + url + "\n";
            Path note = folder.resolve(String.format(Locale.ROOT, "share-%04d.txt", n));
            Files.write(note, text.getBytes(StandardCharsets.UTF_8));
            if (image != null) copyPicture(image, folder.resolve(String.format(Locale.ROOT, "share-%04d.png", n)));
            HostLog.say("shared to " + service + ": " + note);
        } catch (IOException | RuntimeException e) {
            HostLog.warn("share failed: " + e.getMessage());
        }
    }

    private static void copyPicture(String image, Path target) {
        try {
            Files.copy(Paths.get(image), target, StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException | RuntimeException e) {
            HostLog.warn("share picture not copied: " + e.getMessage());
        }
    }
}
