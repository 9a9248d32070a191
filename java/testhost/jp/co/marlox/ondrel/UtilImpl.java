// The test host's utilities: every call recorded with its arguments, the
// answers taken from HostRecord.
package jp.co.marlox.ondrel;

public final class UtilImpl {
    private UtilImpl() {}

    public static boolean isEnableUseNetwork() {
        HostRecord.add("UtilImpl.isEnableUseNetwork");
        return HostRecord.network();
    }

    public static boolean isInstalled(String appid) {
        HostRecord.add("UtilImpl.isInstalled", appid);
        return HostRecord.installed();
    }

    public static void execByURL(String url) { HostRecord.add("UtilImpl.execByURL", url); }

    public static void execTweet(String m, String u) { HostRecord.add("UtilImpl.execTweet", m, u); }
    public static void execFacebook(String m, String u) { HostRecord.add("UtilImpl.execFacebook", m, u); }
    public static void execLine(String m, String u) { HostRecord.add("UtilImpl.execLine", m, u); }
    public static void execKakaotalk(String m, String u) { HostRecord.add("UtilImpl.execKakaotalk", m, u); }
    public static void execWeibo(String m, String u) { HostRecord.add("UtilImpl.execWeibo", m, u); }
    public static void execWechat(String m, String u) { HostRecord.add("UtilImpl.execWechat", m, u); }

    public static void execTweetWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execTweetWithImage", m, u, i);
    }
    public static void execFacebookWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execFacebookWithImage", m, u, i);
    }
    public static void execLineWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execLineWithImage", m, u, i);
    }
    public static void execKakaotalkWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execKakaotalkWithImage", m, u, i);
    }
    public static void execWeiboWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execWeiboWithImage", m, u, i);
    }
    public static void execWechatWithImage(String m, String u, String i) {
        HostRecord.add("UtilImpl.execWechatWithImage", m, u, i);
    }

    public static int getAdBannerHeight() {
        HostRecord.add("UtilImpl.getAdBannerHeight");
        return HostRecord.bannerHeight();
    }

    public static int getAdIconHeight() {
        HostRecord.add("UtilImpl.getAdIconHeight");
        return HostRecord.iconHeight();
    }

    public static String getAppName() {
        HostRecord.add("UtilImpl.getAppName");
        return HostRecord.appName();
    }

    public static void removeFile(String filename) { HostRecord.add("UtilImpl.removeFile", filename); }
}
