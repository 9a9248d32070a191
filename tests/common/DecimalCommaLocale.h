// A decimal-comma locale for the tests: de_DE.UTF-8, compiled with localedef
// from the sources of the `locales` package (tools/setup.sh installs it)
// into the build folder and found through LOCPATH, so nothing is added to
// the machine's own locales. Under ctest -j several processes may want it
// at once: each compiles into a folder of its own and renames it into place,
// and the first rename wins.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace decimalcomma {

inline const std::string kLocale = "de_DE.UTF-8";

inline std::string LocaleFolderPath() {
    const char* bin = std::getenv("YOMISE_BIN");
    if (bin != nullptr)
        return std::string(bin) + "/test-locales";
    return (std::filesystem::temp_directory_path() / ("yomise-test-locales-" + std::to_string(getuid())))
        .string();
}

inline bool Compiled(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::exists(folder + "/" + kLocale + "/LC_NUMERIC", ec);
}

// The folder to give as LOCPATH, holding kLocale; empty, with why, when the
// locale cannot be compiled.
inline std::string LocaleFolder(std::string& why) {
    const std::string folder = LocaleFolderPath();
    if (Compiled(folder))
        return folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string work = folder + "/building-XXXXXX";
    if (mkdtemp(&work[0]) == nullptr) {
        why = "cannot make a folder in " + folder;
        return "";
    }
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + work + "/" + kLocale + "' > '" + work + "/localedef.txt' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream output;
    output << std::ifstream(work + "/localedef.txt").rdbuf();
    if (Compiled(work))
        std::filesystem::rename(work + "/" + kLocale, folder + "/" + kLocale, ec);  // another may be first
    std::filesystem::remove_all(work, ec);
    if (!Compiled(folder))
        why = "localedef could not compile " + kLocale + " (status " + std::to_string(status) + ": " +
              output.str() + "); tools/setup.sh installs the locales package that holds its sources";
    return Compiled(folder) ? folder : "";
}

// The process's C locale is kLocale while this lives, as the JVM sets it
// from LC_ALL; the locale and LOCPATH before it come back at the end. Only
// for a test with no other thread running.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
        if (!entered)
            return;
        std::setlocale(LC_ALL, previous.c_str());
        if (hadLocPath)
            setenv("LOCPATH", previousLocPath.c_str(), 1);
        else
            unsetenv("LOCPATH");
    }

    // false, with why, when the locale cannot be had or writes no decimal comma.
    bool Enter(std::string& why) {
        const std::string folder = LocaleFolder(why);
        if (folder.empty())
            return false;
        const char* locPath = std::getenv("LOCPATH");
        hadLocPath = locPath != nullptr;
        previousLocPath = locPath ? locPath : "";
        previous = std::setlocale(LC_ALL, nullptr);
        setenv("LOCPATH", folder.c_str(), 1);
        entered = true;
        if (std::setlocale(LC_ALL, kLocale.c_str()) == nullptr) {
            why = "setlocale refused " + kLocale + " from " + folder;
            return false;
        }
        if (std::string(std::localeconv()->decimal_point) != ",") {
            why = kLocale + " has no decimal comma";
            return false;
        }
        return true;
    }

private:
    bool entered = false;
    bool hadLocPath = false;
    std::string previous;
    std::string previousLocPath;
};

}  // namespace decimalcomma
