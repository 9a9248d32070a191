// The ad ids of the build that the strings file does not carry, read once at
// start-up from one file of the resources: lines "KEY = VALUE", "#" starts a
// comment line. Each id has a fixed shape; a missing, malformed, repeated or
// unknown entry is logged with its line, and an id without a good value is
// empty (0 for the numbers). Values are never logged.
#pragma once
#include <string>

namespace tavin {

class AdConfig {
public:
    enum Key {
        IMOBILE_PUBLISHER_ID,
        IMOBILE_MEDIA_ID,
        IMOBILE_BANNER_SPOT_ID,
        IMOBILE_INTERSTITIAL_SPOT_ID,
        NEND_INTERSTITIAL_APIKEY,
        NEND_INTERSTITIAL_SPOTID,
        APPLIPROMOTION_MEDIA_ID,
        APPLIPROMOTION_TRIGGER_ID,
        KEY_COUNT
    };
    static constexpr const char* kFileName = "config/ad_ids.txt";

    // Reads kFileName through the resource search path.
    static void load();
    // Replaces every id with those of the text; source names it in the log.
    static void loadFromText(const std::string& text, const std::string& source);
    static const std::string& getText(Key key);
    static int getInt(Key key);

private:
    static void readLine(const std::string& line, const std::string& where, bool* given);
    static bool takeValue(Key key, const std::string& value, const std::string& where);
    static bool hasShape(Key key, const std::string& value);
};

}  // namespace tavin
