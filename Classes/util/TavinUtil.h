// Framework utilities of the game, as static members without state: the
// stored language, screen metrics (letterbox margin, scale rates, the ad
// banner and icon heights), the font height correction per language, texts
// that differ by platform, the share message, the application's name, the
// high score and two button makers. Values only the host knows come through
// tavin::UtilImpl; the screen capture and the share operations are in
// TavinUtilCapture.cpp and TavinUtilShare.cpp.
#pragma once
#include <functional>
#include <string>

#include "eng/Types.h"

namespace tavin {

class Button;

class Util {
public:
    // The language of the loaded strings file ("LOCALIZE" key).
    enum LocalizeType { JP = 0, CN = 1, TW = 2, KR = 3, US = 4 };

    // Derives the language from the text table and stores it under
    // "LocalizeType".
    static void saveLocalize();
    // The stored language; 0 when it was never written.
    static int getLoacalize();

    // Letterbox margin in frame pixels: the band above and below (or left
    // and right of) the visible area.
    static eng::Size getBlankSize();
    static float getSizeRateWidth(float base);   // visible width / base
    static float getSizeRateHeight(float base);  // visible height / base
    // Design units of the screen that the host's banner covers, never below 0.
    static float getAdBannerHeight();
    // The same for a banner height already known, in frame pixels.
    static float getAdBannerHeightFor(float bannerPixels);
    static float getAdIconHeight();  // the host's figure as it is
    // Added to the y of every text label: the fonts of the Chinese and
    // Korean texts sit differently on their base line. Any LocalizeType or
    // stored value; unknown values give 0.
    static float getFontLocalizeDiffHeight(int type);

    // This platform's text: the Android key's; the iOS key is not looked up.
    static const char* getPlatformCString(const char* iosKey, const char* androidKey);
    static std::string getSnsMessage();
    // value right-aligned in width characters, padded with '0' ("-05" for -5).
    static std::string getZeroFill(int value, int width);
    // Empty when the host cannot be asked.
    static void getAppName(std::string& name);

    // 0 high density, 1 standard density, from the frame size.
    static int getCurrentResolution();
    static void setDesignResolutionSize();
    static void setResourcePaths();
    static int getiOSTerminal();  // always 0 here
    static bool isEnableUseNetwork();

    // nullptr when the image cannot be loaded.
    static Button* createButton(const std::string& imageName);
    // An empty text makes a button without a title.
    static Button* createButtonWithString(const std::string& text, float fontSize, float width, float height);

    static void saveHighScore(int score);  // written and flushed
    static int loadHighScore();

    // Success flag and the path of the saved picture ("" when nothing was read).
    using CaptureCallback = std::function<void(bool, const std::string&)>;
    // Saves the frame being built, as drawn, to a PNG without alpha once
    // everything else of it has been drawn, then calls callback in that same
    // frame. A relative filename is taken inside the writable folder. A
    // second request before the frame is drawn replaces the first, and the
    // frame is captured once.
    static void captureScreen(const CaptureCallback& callback, const std::string& filename);
    // The capture itself, run while the frame is drawn.
    static void onCaptureScreen(const CaptureCallback& callback, const std::string& filename);

    // Handed to the host as they are; a missing host method does nothing.
    static void execTweet(const std::string& message, const std::string& url);
    static void execFacebook(const std::string& message, const std::string& url);
    static void execLine(const std::string& message, const std::string& url);
    static void execKakaotalk(const std::string& message, const std::string& url);
    static void execWeibo(const std::string& message, const std::string& url);
    static void execWechat(const std::string& message, const std::string& url);
    static void execTweetWithImage(const std::string& message, const std::string& url,
                                   const std::string& imagePath);
    static void execFacebookWithImage(const std::string& message, const std::string& url,
                                      const std::string& imagePath);
    static void execLineWithImage(const std::string& message, const std::string& url,
                                  const std::string& imagePath);
    static void execKakaotalkWithImage(const std::string& message, const std::string& url,
                                       const std::string& imagePath);
    static void execWeiboWithImage(const std::string& message, const std::string& url,
                                   const std::string& imagePath);
    static void execWechatWithImage(const std::string& message, const std::string& url,
                                    const std::string& imagePath);
    static void removeFile(const std::string& filename);
    static bool isInstalled(const std::string& appid);
    static void execByUrl(const std::string& url);
};

}  // namespace tavin
