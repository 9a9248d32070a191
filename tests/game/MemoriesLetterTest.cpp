// An open letter drawn with each shipped language's own font: its longest
// letters stay clear of the sender line under them and on the paper.
// Needs the generated Resources folder (YOMISE_RESOURCES); skips without it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Label.h"
#include "eng/Renderer.h"
#include "ui/CMemoriesLetter.h"
#include "util/LocalizeUtil.h"

namespace {

// The letter's text size is the book's: smaller in Korean.
const struct Language {
    const char* code;
    float letterSize;
} kLanguages[] = {{"jp", 30.0f}, {"cn", 30.0f}, {"tw", 30.0f}, {"kr", 26.0f}, {"us", 30.0f}};

const int kMinGap = 8;             // rows of bare paper between a letter and its sender
const float kPaperInnerTop = 861;  // the paper's top border, less a margin
const int kFrameW = 640, kFrameH = 1136;

// The frame rows (from the bottom) that hold the label's ink, drawn alone on
// white: the lowest, the highest, and the runs of bare rows between them.
struct Ink {
    int lowest = -1, highest = -1;
    std::vector<int> bareRuns;
    // The white a line break typically leaves: the median run.
    int LineWhite() const {
        std::vector<int> runs = bareRuns;
        if (runs.empty())
            return 0;
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        return runs[runs.size() / 2];
    }
};

std::vector<bool> InkedRows(eng::Label* label) {
    eng::Renderer* r = eng::Director::getInstance()->getRenderer();
    r->setViewport(kFrameW, kFrameH, 1.0f, 0.0f, 0.0f, float(kFrameH));
    r->clear(eng::Color4B(255, 255, 255, 255));
    label->visit(r, eng::AffineTransform::IDENTITY, false);
    r->render();
    std::vector<uint8_t> rgba(size_t(kFrameW) * kFrameH * 4);
    r->readPixels(0, 0, kFrameW, kFrameH, rgba.data());
    std::vector<bool> inked(kFrameH, false);
    for (int y = 0; y < kFrameH; ++y) {
        for (int x = 0; x < kFrameW && !inked[y]; ++x)
            inked[y] = rgba[(size_t(y) * kFrameW + x) * 4] < 160;  // the dark text, half way to white
    }
    return inked;
}

Ink InkOf(eng::Label* label) {
    const std::vector<bool> inked = InkedRows(label);
    Ink ink;
    for (int y = 0; y < kFrameH; ++y) {
        if (!inked[y])
            continue;
        if (ink.highest >= 0 && y > ink.highest + 1)
            ink.bareRuns.push_back(y - ink.highest - 1);
        ink.lowest = ink.lowest < 0 ? y : ink.lowest;
        ink.highest = y;
    }
    return ink;
}

std::string TextKey(int entry, int letter) {
    char key[48];
    std::snprintf(key, sizeof key, "LETTER_TEXT%02d_0%d", entry + 1, letter + 1);
    return key;
}

int LineCount(const std::string& text) {
    return 1 + int(std::count(text.begin(), text.end(), '\n'));
}

class MemoriesLetterTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        const char* env = std::getenv("YOMISE_RESOURCES");
        resources = env ? env : "";
        if (resources.empty() || !std::filesystem::is_directory(resources + "/lang")) {
            GTEST_SKIP() << "no Resources folder (YOMISE_RESOURCES='" << resources
                         << "'); generate the assets to run these checks";
        }
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedRoots = files->getResourceRoots();
        savedPaths = files->getSearchPaths();
        ready = true;
        if (!eng::Director::getInstance()->getOpenGLView())
            eng::Director::getInstance()->setOpenGLView(
                eng::GLView::create("letter", kFrameW, kFrameH, true));
    }
    void TearDown() override {
        if (ready) {
            eng::FileUtils::getInstance()->setResourceRoots(savedRoots);
            eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        }
        LocalizedResetForTest();
        GameStateTest::TearDown();
    }
    // A launch with --lang code: its texts, its font and its titles.
    void Launch(const Language& l) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoots({resources, resources + "/lang/" + l.code});
        files->setSearchPaths({});
        LocalizedResetForTest();
        LocalizedInit();
        GameManager::InitZukanData();
    }
    // The customer letters with the most lines, as (entry, letter).
    static std::vector<std::pair<int, int>> LongestLetters() {
        std::vector<std::pair<int, int>> longest;
        int most = 0;
        for (int entry = 0; entry < CMemoriesLetter::kGirlEntry; ++entry) {
            for (int letter = 0; letter < 2; ++letter) {
                int lines = LineCount(LocalizedCString(TextKey(entry, letter).c_str()));
                if (lines > most)
                    longest.clear();
                most = std::max(most, lines);
                if (lines == most)
                    longest.emplace_back(entry, letter);
            }
        }
        return longest;
    }

    // Letter `letter` of `entry` opened at `size`: its text's ink and its sender's.
    static std::pair<Ink, Ink> Drawn(int entry, int letter, float size) {
        const ZukanData record =
            gm()->GetCollectionInfo(entry / GameManager::kZukanSlots, entry % GameManager::kZukanSlots);
        CMemoriesLetter open;
        open.Open(entry, letter, record, size);
        std::pair<Ink, Ink> ink(InkOf(open.GetTextLabel()), InkOf(open.GetSenderLabel()));
        open.RemoveSprite();
        return ink;
    }

    std::string resources;
    bool ready = false;  // not skipped: the search set-up is to be put back
    std::vector<std::string> savedRoots, savedPaths;
};

}  // namespace

// The sender stands apart as a block of its own: below the letter by a few
// rows at least, and by twice the white a line break of the letter leaves,
// as a blank between paragraphs would.
TEST_F(MemoriesLetterTest, TheLongestLettersStayClearOfTheirSenderAndOnThePaper) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        Launch(l);
        const std::vector<std::pair<int, int>> letters = LongestLetters();
        ASSERT_FALSE(letters.empty());
        for (const auto& el : letters) {
            const std::string key = TextKey(el.first, el.second);
            const std::pair<Ink, Ink> ink = Drawn(el.first, el.second, l.letterSize);
            const Ink& text = ink.first;
            ASSERT_GE(text.lowest, 0) << key << ": nothing drawn";
            ASSERT_GE(ink.second.highest, 0) << key << ": no sender drawn";
            const int gap = text.lowest - ink.second.highest - 1;
            EXPECT_GE(gap, kMinGap) << key;
            EXPECT_GE(gap, 2 * text.LineWhite()) << key << ": the sender reads as one more line";
            EXPECT_LT(text.highest, kPaperInnerTop) << key << " runs off the paper";
        }
    }
}
