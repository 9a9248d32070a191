// Resource resolution over roots and search paths, confinement of "..",
// file reads and writes, and the default writable folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ServicesTestDir.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fu->setResourceRoots({dir / "a", dir / "b"});
        fu->setSearchPaths({"s1", "s2"});
    }
    void TearDown() override {
        fu->setResourceRoots({"."});
        fu->setSearchPaths({});
    }
    ServicesTestDir dir;
    eng::FileUtils* fu = eng::FileUtils::getInstance();
};

}  // namespace

TEST_F(FileUtilsTest, ResolvesRootsInOrderSearchPathsBeforeTheRoot) {
    dir.write("a/s2/both.png", "");
    dir.write("a/both.png", "");
    dir.write("b/s1/both.png", "");
    dir.write("a/rootonly.png", "");
    dir.write("b/s1/second.png", "");
    dir.write("a/s1/sub/deep.png", "");
    dir.write("a/s2/first.png", "");
    dir.write("a/s1/first.png", "");
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.png", dir / "a/s2/both.png"},       // first root wins; its search paths before itself
        {"first.png", dir / "a/s1/first.png"},     // search paths in the order added
        {"rootonly.png", dir / "a/rootonly.png"},  // the root itself last
        {"second.png", dir / "b/s1/second.png"},   // later roots when the first has nothing
        {"sub/deep.png", dir / "a/s1/sub/deep.png"},
        {"missing.png", ""},
        {"", ""},
        {"s1", ""},  // folders are not files
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_TRUE(fu->isFileExist("second.png"));
    EXPECT_FALSE(fu->isFileExist("missing.png"));
}

TEST_F(FileUtilsTest, AbsoluteNamesAndSearchPaths) {
    std::string outside = dir.write("elsewhere/x.txt", "x");
    EXPECT_EQ(fu->fullPathForFilename(outside), outside);
    EXPECT_EQ(fu->fullPathForFilename(dir / "elsewhere/none.txt"), "");
    fu->setSearchPaths({dir / "elsewhere"});
    EXPECT_EQ(fu->fullPathForFilename("x.txt"), dir / "elsewhere/x.txt");
}

// A root given relative to the working folder: full paths come out absolute,
// so looking one up again (as the atlas loader does with its picture's path)
// finds the same file instead of joining the root on twice.
TEST_F(FileUtilsTest, RelativeRootGivesAbsolutePathsThatResolveAgain) {
    std::string picture = dir.write("a/pic.png", "");
    std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    fu->setResourceRoots({"a", "./b/../a/"});
    std::filesystem::current_path(cwd);  // the roots were fixed when they were set
    EXPECT_EQ(fu->getResourceRoots(), (std::vector<std::string>{dir / "a", dir / "a"}));
    std::string full = fu->fullPathForFilename("pic.png");
    EXPECT_EQ(full, picture);
    EXPECT_EQ(fu->fullPathForFilename(full), picture);
}

TEST_F(FileUtilsTest, DotDotNeverLeavesTheRoots) {
    dir.write("secret.txt", "secret");
    dir.write("a/s1/inner.txt", "inner");
    eng::setLogQuiet(true);
    EXPECT_EQ(fu->fullPathForFilename("../secret.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename("s1/../../secret.txt"), "");
    EXPECT_EQ(fu->getStringFromFile("../../secret.txt"), "");
    eng::setLogQuiet(false);
    // Climbing that stays inside is harmless and resolves normally.
    EXPECT_EQ(fu->fullPathForFilename("x/../inner.txt"), dir / "a/s1/inner.txt");
}

TEST_F(FileUtilsTest, ReadWriteRemoveKeepBytes) {
    std::string bytes("a\0b\xff\n\r\nz", 8);
    std::string path = dir / "a/data.bin";
    std::filesystem::create_directories(dir / "a");
    ASSERT_TRUE(fu->writeStringToFile(bytes, path));
    EXPECT_EQ(fu->getStringFromFile("data.bin"), bytes);
    EXPECT_TRUE(fu->writeStringToFile("short", path));
    EXPECT_EQ(fu->getStringFromFile(path), "short");
    EXPECT_TRUE(fu->removeFile(path));
    EXPECT_FALSE(fu->removeFile(path));
    EXPECT_EQ(fu->getStringFromFile("data.bin"), "");
    eng::setLogQuiet(true);
    EXPECT_FALSE(fu->writeStringToFile("x", dir / "no/such/folder/f"));
    eng::setLogQuiet(false);
}

TEST_F(FileUtilsTest, WritableFolderFollowsXdgThenHome) {
    auto restore = [](const char* name, const char* old) {
        if (old) {
            setenv(name, old, 1);
        } else {
            unsetenv(name);
        }
    };
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    setenv("XDG_DATA_HOME", (dir / "xdg/deep").c_str(), 1);
    fu->setAppName("app-x");
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), dir / "xdg/deep/app-x/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/deep/app-x"));

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (dir / "home").c_str(), 1);
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), dir / "home/.local/share/app-x/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home/.local/share/app-x"));

    fu->setWritablePath(dir / "chosen");
    EXPECT_EQ(fu->getWritablePath(), dir / "chosen/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen"));

    restore("XDG_DATA_HOME", hadXdg ? oldXdg.c_str() : nullptr);
    restore("HOME", oldHome.c_str());
    fu->setAppName("eng");
    fu->setWritablePath("");
}
