// What the desktop executable tells the engine of the game: the five
// languages (the refusal names them), the folders a language reads and in
// which order, and the phone's 640 x 1136 frame. Each run is on a resources
// folder of the test's own, empty strings files where a language's texts
// are looked for: the game names the one it found in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProcessHelpers.h"

namespace {

class DesktopGameFactsTest : public ProcessTest {
protected:
    // yomise ARGS headless on the folder res in the test's folder, stdout and stderr to out.txt.
    int Run(const std::string& args) const {
        return ExitCode("cd " + Quoted(dir) + " && " + Quoted(Env("YOMISE_BIN") + "/yomise") +
                        " --headless --host none --data-dir data --resources res " + args +
                        " > out.txt 2>&1");
    }
    void Strings(const std::string& folder) const {
        std::filesystem::create_directories(dir + "/res/" + folder);
        std::ofstream(dir + "/res/" + folder + "/Localizable.strings");
    }
    std::string Said() const { return ReadFile(dir + "/out.txt"); }
};

uint32_t BigEndian(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

}  // namespace

TEST_F(DesktopGameFactsTest, ALanguageReadsItsOwnFolderAfterTheSharedOne) {
    const struct {
        const char* what;
        std::vector<std::string> folders;  // where an empty strings file is
        std::string args;
        std::string found;
    } cases[] = {
        {"Japanese by default", {"lang/jp/localize_jp", "lang/us/localize_us"}, "", "lang/jp/localize_jp"},
        {"English asked for",
         {"lang/jp/localize_jp", "lang/us/localize_us"},
         "--lang us",
         "lang/us/localize_us"},
        {"Korean asked for",
         {"lang/kr/localize_kr", "lang/tw/localize_tw"},
         "--lang kr",
         "lang/kr/localize_kr"},
        {"the shared folder first", {"localize_cn", "lang/cn/localize_cn"}, "--lang cn", "localize_cn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir + "/res");
        for (const std::string& folder : c.folders) Strings(folder);
        ASSERT_EQ(Run("--frames 0 " + c.args), 0) << Said();
        EXPECT_NE(Said().find(dir + "/res/" + c.found + "/Localizable.strings is empty"), std::string::npos)
            << Said();
    }
}

TEST_F(DesktopGameFactsTest, AnUnknownLanguageIsRefusedNamingTheFive) {
    for (const char* lang : {"en", "JP", "lang/jp"}) {
        EXPECT_EQ(Run(std::string("--lang ") + lang), 2) << lang;
        EXPECT_NE(Said().find(std::string(": unknown language ") + lang + " (jp, cn, tw, kr or us)\n"),
                  std::string::npos)
            << Said();
    }
}

// The headless frame, and so a screenshot, is the phone's.
TEST_F(DesktopGameFactsTest, TheHeadlessFrameIsThePhones) {
    Strings("lang/jp/localize_jp");
    std::ofstream(dir + "/script.txt") << "screenshot shot.png\n";
    ASSERT_EQ(Run("--script script.txt"), 0) << Said();
    const std::string png = ReadFile(dir + "/shot.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(BigEndian(png, 16), 640u);
    EXPECT_EQ(BigEndian(png, 20), 1136u);
}
