// What the runner knows of a game only when the game names it: the frame
// (the headless surface and the window's base), the languages --lang
// accepts with the default, and the resource folders of a language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace eng;
using namespace runner_test;

namespace {

// A game of three languages, French the default, whose language folder is
// searched before the shared one.
void giveLanguages(Runner& runner) {
    runner.options().languages = {"en", "fr", "de"};
    runner.options().lang = "fr";
    runner.options().resourceRootsFor = [](const std::string& resources, const std::string& lang) {
        return std::vector<std::string>{resources + "/text/" + lang, resources};
    };
}

}  // namespace

TEST(RunnerGameFacts, TheLanguagesAndTheirFoldersAreTheGames) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> roots;
    };
    const Case cases[] = {
        {"the game's default", {"--resources", "/r"}, {"/r/text/fr", "/r"}},
        {"one of its languages", {"--resources", "/r", "--lang", "de"}, {"/r/text/de", "/r"}},
        {"the first root given as the folder", {"--lang", "en"}, {"/built/text/en", "/built"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runner runner;
        giveLanguages(runner);
        runner.options().resourceRoots = {"/built"};
        std::string err;
        ASSERT_TRUE(parseArgs(runner, c.args, err)) << err;
        EXPECT_EQ(runner.options().resourceRoots, c.roots);
    }
}

// The refusal names what the game accepts, in its order, as a sentence would.
TEST(RunnerGameFacts, AnUnknownLanguageIsRefusedNamingTheGamesOnes) {
    struct Case {
        std::vector<std::string> languages;
        std::string lang;
        std::string message;
    };
    const Case cases[] = {
        {{"en", "fr", "de"}, "FR", "prog: unknown language FR (en, fr or de)\n"},
        {{"en", "fr", "de"}, "../x", "prog: unknown language ../x (en, fr or de)\n"},
        {{"en", "fr"}, "de", "prog: unknown language de (en or fr)\n"},
        {{"en"}, "fr", "prog: unknown language fr (en)\n"},
        {{"jp", "cn", "tw", "kr", "us"}, "xx", "prog: unknown language xx (jp, cn, tw, kr or us)\n"},
    };
    for (const Case& c : cases) {
        Runner runner;
        runner.options().languages = c.languages;
        std::string err;
        EXPECT_FALSE(parseArgs(runner, {"--lang", c.lang}, err)) << c.message;
        EXPECT_EQ(err, c.message);
    }
    // A huge one is named by its start only.
    Runner runner;
    giveLanguages(runner);
    std::string err;
    EXPECT_FALSE(parseArgs(runner, {"--lang", std::string(5 << 20, 'z')}, err));
    EXPECT_LT(err.size(), 200u);
    EXPECT_NE(err.find("unknown language " + std::string(64, 'z') + "... (en, fr or de)"), std::string::npos)
        << err.substr(0, 200);
}

// A game that names no languages has no --lang, and one without a rule for
// the folders reads the resources folder alone.
TEST(RunnerGameFacts, WhatTheGameDoesNotNameTheRunnerDoesNotHave) {
    Runner runner;
    std::string err;
    EXPECT_FALSE(parseArgs(runner, {"--lang", "jp"}, err));
    EXPECT_EQ(err, "prog: unknown option --lang\n");

    Runner unruled;
    unruled.options().languages = {"en", "fr"};
    ASSERT_TRUE(parseArgs(unruled, {"--resources", "/r", "--lang", "fr"}, err)) << err;
    EXPECT_EQ(unruled.options().lang, "fr");
    EXPECT_EQ(unruled.options().resourceRoots, (std::vector<std::string>{"/r"}));
}

// The headless surface is the frame the game named.
TEST_F(RunnerTest, TheHeadlessSurfaceIsTheGamesFrame) {
    runner = runnerWithFrame(200, 300);
    ASSERT_EQ(run("wait 1\n"), 0);
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), Size(200, 300));
}

// Without a frame there is nothing to open: the run ends before the store,
// the view and the launch.
TEST_F(RunnerTest, WithoutTheGamesFrameNothingStarts) {
    std::string logged;
    setLogListener([&logged](const std::string&, const std::string& m) { logged += m + "\n"; });
    runner = runnerWithFrame(640, 0);
    EXPECT_EQ(run("wait 1\n"), 1);
    setLogListener(nullptr);
    EXPECT_FALSE(app->launched);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "data/store.db"));
    EXPECT_NE(logged.find("Runner: the game named no frame size (640x0)"), std::string::npos) << logged;
}
