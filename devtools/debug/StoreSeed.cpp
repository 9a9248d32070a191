// ApplyStoreSeed: parses the whole file first, so a bad line leaves the
// store untouched.
#include "debug/StoreSeed.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "eng/KeyValueStore.h"
#include "eng/NumberText.h"
#include "state/GameManager.h"

namespace {

struct SeedLine {
    std::string key;
    std::string type;  // "int", "bool" or "float"
    long long intValue = 0;
    float floatValue = 0.0f;
};

// Accepts a decimal number only when it fills the whole text: "12x" stops at the x and is refused.
// errno is cleared first because strtoll reports overflow through it.
bool ParseWhole(const std::string& text, long long& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool ParseInt(const std::string& text, long long& out) {
    if (text.compare(0, 4, "now-") == 0) {
        long long back = 0;
        // "now-3600" gives the clock less 3600; "now--5" parses as -5 and is refused here.
        if (!ParseWhole(text.substr(4), back) || back < 0 || back > eng::KeyValueStore::kIntegerLimit)
            return false;
        out = GameManager::GetRealTime() - back;
    } else if (!ParseWhole(text, out)) {
        return false;
    }
    // Both forms meet here, so a computed time must fit the store's integer limits too.
    return out >= -eng::KeyValueStore::kIntegerLimit && out <= eng::KeyValueStore::kIntegerLimit;
}

bool ParseValue(const std::string& text, SeedLine& line) {
    if (line.type == "int")
        return ParseInt(text, line.intValue);
    if (line.type == "bool") {
        if (text != "true" && text != "false" && text != "1" && text != "0")
            return false;
        // A bool travels in intValue as 0 or 1, and Write turns it back.
        line.intValue = (text == "true" || text == "1") ? 1 : 0;
        return true;
    }
    // Any other type name ends here as false, so Write only ever meets the three known types.
    return line.type == "float" && eng::parseDecimal(text, line.floatValue);
}

// false with error set when the line is malformed; a blank or comment line
// gives true and an empty key.
bool ParseLine(const std::string& raw, int number, SeedLine& line, std::string& error) {
    std::istringstream in(raw);
    std::string value, extra;
    // The read must succeed before key[0] is looked at; a blank line fails it.
    if (!(in >> line.key) || line.key[0] == '#') {
        line.key.clear();
        return true;
    }
    // Exactly three words are allowed, so a value cannot contain spaces. A carriage return at the
    // line's end counts as white space and does no harm.
    if (in >> line.type >> value && !(in >> extra) && ParseValue(value, line))
        return true;
    error = "line " + std::to_string(number) + ": expected KEY int|bool|float VALUE: " + raw;
    return false;
}

void Write(eng::KeyValueStore* store, const SeedLine& line) {
    if (line.type == "int")
        store->setInteger64ForKey(line.key, line.intValue);
    if (line.type == "bool")
        store->setBoolForKey(line.key, line.intValue != 0);
    if (line.type == "float")
        store->setFloatForKey(line.key, line.floatValue);
}

}  // namespace

bool ApplyStoreSeed(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the store seed \"" + path + "\"";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return ApplyStoreSeedText(text.str(), error);
}

// Works in two passes: every line is parsed into the list, and only then is the store touched. A
// key given twice is written twice, in file order.
bool ApplyStoreSeedText(const std::string& text, std::string& error) {
    std::istringstream file(text);
    std::vector<SeedLine> lines;
    std::string raw;
    // Blank and comment lines are counted too, so the number in an error matches the file.
    for (int number = 1; std::getline(file, raw); ++number) {
        SeedLine line;
        if (!ParseLine(raw, number, line, error))
            return false;
        if (!line.key.empty())
            lines.push_back(line);
    }
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    for (const SeedLine& line : lines) Write(store, line);
    store->flush();
    return true;
}
