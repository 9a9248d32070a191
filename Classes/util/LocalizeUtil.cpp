// The strings-file parser and the text table. The parser works on bytes and
// decodes nothing: values reach the labels as they are in the file.
#include "util/LocalizeUtil.h"

#include <map>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "util/TavinUtil.h"

const char* const kLocalizeTrimSet = " \t\v\r\n\"'";

namespace {

const char* const kLanguageFolders[] = {"localize_jp", "localize_cn", "localize_tw", "localize_kr",
                                        "localize_us"};

std::map<std::string, std::string>& Table() {
    static std::map<std::string, std::string> table;
    return table;
}

// Converted values by raw value; never cleared, since callers keep the pointers.
std::map<std::string, std::string>& Converted() {
    static std::map<std::string, std::string> converted;
    return converted;
}

// A line feed cannot form a new backslash-r pair, so one pass from the left
// gives the same result as rescanning from the start after each replacement.
std::string ConvertLineBreaks(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'r') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

void LocalizedInit() {
    if (!Table().empty())
        return;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const char* folder : kLanguageFolders) files->addSearchPath(folder);
    std::string path = files->fullPathForFilename("Localizable.strings");
    if (path.empty()) {
        eng::log("Localizable.strings is in no language folder: every text is empty");
        return;
    }
    std::string text = files->getStringFromFile(path);
    if (text.empty()) {
        eng::log("%s is empty or cannot be read: every text is empty", path.c_str());
        return;
    }
    LocalizedInitFromText(text);
}

void LocalizedInitFromText(const std::string& fileText) {
    if (!Table().empty())
        return;
    std::string text = removeBlockComments(fileText);
    if (text.empty())
        return;
    for (const std::string& statement : split(text, ";")) {
        std::vector<std::string> kv = splitKeyValue(statement);
        if (kv.size() == 2)
            Table().emplace(kv[0], kv[1]);  // the first definition wins
    }
    tavin::Util::saveLocalize();
}

void LocalizedResetForTest() {
    Table().clear();
}

const char* LocalizedCString(const char* key) {
    if (!key)
        return "";
    auto it = Table().find(key);
    if (it == Table().end())
        return "";
    auto conv = Converted().find(it->second);
    if (conv == Converted().end()) {
        conv = Converted().emplace(it->second, ConvertLineBreaks(it->second)).first;
    }
    return conv->second.c_str();
}

const char* LocalizedString(const char* key, const char* fallback) {
    if (!key)
        return fallback;
    auto it = Table().find(key);
    return it == Table().end() ? fallback : it->second.c_str();
}

std::string trim(const std::string& text, const char* set) {
    size_t first = text.find_first_not_of(set);
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t cut = text.find_first_of(delimiters, start);
        size_t end = cut == std::string::npos ? text.size() : cut;
        if (end > start)
            pieces.push_back(trim(text.substr(start, end - start)));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return pieces;
}

std::vector<std::string> splitKeyValue(const std::string& text) {
    size_t eq = text.find('=');
    if (eq == std::string::npos)
        return {trim(text)};
    return {trim(text.substr(0, eq)), trim(text.substr(eq + 1))};
}

// One pass: each search starts where the last comment ended, as erasing the
// comments one by one and searching again from the same place would.
std::string removeBlockComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    while (from < text.size()) {
        size_t open = text.find("/*", from);
        if (open == std::string::npos) {
            out.append(text, from, std::string::npos);
            break;
        }
        out.append(text, from, open - from);
        size_t close = text.find("*/", open + 2);
        if (close == std::string::npos)
            break;
        from = close + 2;
    }
    return out;
}
