// Native wrappers of the host's utility class: network and application
// checks, links, the six share services with and without a picture, the ad
// heights, the application's display name and file removal. Each logs its
// entry with its arguments and its exit; when the host method is missing the
// call is skipped and yields 0, false or the empty text.
#pragma once
#include <string>

namespace tavin {

class UtilImpl {
public:
    static bool isEnableUseNetwork();
    static bool isInstalled(const std::string& appid);
    static void execByUrl(const std::string& url);

    static void execTweet(const std::string& message, const std::string& url);
    static void execFacebook(const std::string& message, const std::string& url);
    static void execLine(const std::string& message, const std::string& url);
    static void execKakaotalk(const std::string& message, const std::string& url);
    static void execWeibo(const std::string& message, const std::string& url);
    static void execWechat(const std::string& message, const std::string& url);

    static void execTweetWithImage(const std::string& message, const std::string& url,
                                   const std::string& imagepath);
    static void execFacebookWithImage(const std::string& message, const std::string& url,
                                      const std::string& imagepath);
    static void execLineWithImage(const std::string& message, const std::string& url,
                                  const std::string& imagepath);
    static void execKakaotalkWithImage(const std::string& message, const std::string& url,
                                       const std::string& imagepath);
    static void execWeiboWithImage(const std::string& message, const std::string& url,
                                   const std::string& imagepath);
    static void execWechatWithImage(const std::string& message, const std::string& url,
                                    const std::string& imagepath);

    static int getAdBannerHeight();  // screen pixels
    static int getAdIconHeight();    // screen pixels
    static void getAppName(std::string& name);
    static void removeFile(const std::string& filename);

private:
    static void share(const char* method, const std::string& message, const std::string& url);
    static void shareWithImage(const char* method, const std::string& message, const std::string& url,
                               const std::string& imagepath);
    static int heightOf(const char* method);
};

}  // namespace tavin
