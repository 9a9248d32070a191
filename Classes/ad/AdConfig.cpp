// Parsing and checking of the ad id file.
#include "ad/AdConfig.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "util/LocalizeUtil.h"

namespace tavin {

namespace {

// Reads the ad ids from KEY = VALUE text into one static table of strings, checking each value
// against the row of its key. load finds the file and hands its text to loadFromText, which clears
// the table, passes each line to readLine and then logs the keys left without a good value. A bad
// line costs only its own id, which stays empty. Callers run load first, then read through getText
// or getInt.
enum Shape { DECIMAL, HEX, DIGITS, ALNUM };

struct KeyRow {
    const char* name;
    Shape shape;
    size_t length;  // exact; 0 for a decimal of 1 to 9 digits
    const char* described;
};

// One row per AdConfig::Key, in its order.
static const KeyRow kKeys[] = {
    {"IMOBILE_PUBLISHER_ID", DECIMAL, 0, "a whole number of 1 to 9 digits"},
    {"IMOBILE_MEDIA_ID", DECIMAL, 0, "a whole number of 1 to 9 digits"},
    {"IMOBILE_BANNER_SPOT_ID", DECIMAL, 0, "a whole number of 1 to 9 digits"},
    {"IMOBILE_INTERSTITIAL_SPOT_ID", DECIMAL, 0, "a whole number of 1 to 9 digits"},
    {"NEND_INTERSTITIAL_APIKEY", HEX, 40, "40 hexadecimal digits"},
    {"NEND_INTERSTITIAL_SPOTID", DIGITS, 6, "6 digits"},
    {"APPLIPROMOTION_MEDIA_ID", ALNUM, 16, "16 letters and digits"},
    {"APPLIPROMOTION_TRIGGER_ID", ALNUM, 12, "12 letters and digits"},
};
// A key added to the enum without a row here would make the lookups read past the table, so the
// build stops instead.
static_assert(sizeof kKeys / sizeof kKeys[0] == AdConfig::KEY_COUNT, "one row per key");

// The carriage return is included so that files with Windows line ends parse the same way.
const char* const kBlank = " \t\r";

std::array<std::string, AdConfig::KEY_COUNT>& Values() {
    static std::array<std::string, AdConfig::KEY_COUNT> values;
    return values;
}

int KeyOf(const std::string& name) {
    for (int k = 0; k < AdConfig::KEY_COUNT; ++k) {
        if (name == kKeys[k].name)
            return k;
    }
    return -1;
}

// The character is unsigned because the ctype functions are undefined for negative values. DECIMAL
// and DIGITS share the default case; they differ only in the length check.
bool CharFits(Shape shape, unsigned char c) {
    switch (shape) {
    case HEX: return std::isxdigit(c) != 0;
    case ALNUM: return std::isalnum(c) != 0;
    default: return std::isdigit(c) != 0;
    }
}

}  // namespace

void AdConfig::load() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(kFileName);
    if (path.empty()) {
        Values().fill(std::string());
        eng::log("AdConfig: %s is missing: every ad id it holds is empty", kFileName);
        return;
    }
    loadFromText(files->getStringFromFile(path), kFileName);
}

void AdConfig::loadFromText(const std::string& text, const std::string& source) {
    // Cleared first, so a second load can't leave ids from the earlier text behind.
    Values().fill(std::string());
    bool given[KEY_COUNT] = {};
    size_t start = 0;
    // The bound is <= so that the last line is read with or without a newline. For "A=1\nB" (size
    // 5) the lines start at 0 and 4, then start becomes 6 and the loop ends.
    for (int number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        readLine(text.substr(start, end - start), source + ":" + std::to_string(number), given);
        start = end + 1;
    }
    for (int k = 0; k < KEY_COUNT; ++k) {
        if (!given[k])
            eng::log("AdConfig: %s has no good %s: that id is empty", source.c_str(), kKeys[k].name);
    }
}

void AdConfig::readLine(const std::string& rawLine, const std::string& where, bool* given) {
    std::string line = trim(rawLine, kBlank);
    // A # counts only at the start of a line; after a value it becomes part of the value, which
    // then fails its shape.
    if (line.empty() || line[0] == '#')
        return;
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
        eng::log("AdConfig: %s is no KEY = VALUE line; ignored", where.c_str());
        return;
    }
    std::string name = trim(line.substr(0, equals), kBlank);
    int key = KeyOf(name);
    if (key < 0) {
        eng::log("AdConfig: %s: unknown key %s ignored", where.c_str(), eng::clipForMessage(name).c_str());
    } else if (given[key]) {
        eng::log("AdConfig: %s gives %s again; the first value is kept", where.c_str(), name.c_str());
    } else {
        // Set only when the value was accepted, so a malformed first line doesn't block a good one
        // further down.
        given[key] = takeValue(static_cast<Key>(key), trim(line.substr(equals + 1), kBlank), where);
    }
}

bool AdConfig::takeValue(Key key, const std::string& value, const std::string& where) {
    if (!hasShape(key, value)) {
        eng::log("AdConfig: %s: %s must be %s; ignored", where.c_str(), kKeys[key].name,
                 kKeys[key].described);
        return false;
    }
    Values()[key] = value;
    return true;
}

bool AdConfig::hasShape(Key key, const std::string& value) {
    const KeyRow& row = kKeys[key];
    // Nine digits are at most 999999999, which fits a 32-bit int, so getInt can't overflow.
    bool lengthFits = row.length == 0 ? !value.empty() && value.size() <= 9 : value.size() == row.length;
    if (!lengthFits)
        return false;
    for (unsigned char c : value) {
        if (!CharFits(row.shape, c))
            return false;
    }
    return true;
}

const std::string& AdConfig::getText(Key key) {
    // A static empty string, so the returned reference stays valid for an out-of-range key too.
    static const std::string kNone;
    return key >= 0 && key < KEY_COUNT ? Values()[key] : kNone;
}

// A missing id and a written 0 both give 0; getText tells them apart.
int AdConfig::getInt(Key key) {
    const std::string& text = getText(key);
    return text.empty() ? 0 : std::atoi(text.c_str());
}

}  // namespace tavin
