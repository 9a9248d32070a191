// The screen capture in the running game: the saved PNG is the frame as
// drawn, pop-up included and without alpha; where the file goes for each
// kind of name, and a place that keeps no picture taken as a failure; one
// capture per frame for the latest request; and a game without a drawing
// surface answers at once without a picture.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "eng/Image.h"
#include "eng/Renderer.h"
#include "util/TavinUtil.h"

namespace {

struct Result {
    int calls = 0;
    bool ok = false;
    std::string path;
    size_t logLine = 0;  // how many log lines there were when it came
};

class CaptureTest : public MainSceneTest {
protected:
    void SetUp() override {
        // A view left by an earlier test keeps pictures made for its renderer,
        // which the new view's renderer cannot draw: start from no director.
        eng::Director::destroyInstance();
        MainSceneTest::SetUp();
        char pattern[] = "/tmp/yomise-capture-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = std::string(pattern) + "/";
        oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(dir);
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::system(("rm -rf '" + dir + "'").c_str());
        MainSceneTest::TearDown();
    }

    tavin::Util::CaptureCallback Into(Result& r) {
        return [this, &r](bool ok, const std::string& path) {
            ++r.calls;
            r.ok = ok;
            r.path = path;
            r.logLine = logs.size();
        };
    }

    // The next frame, captured to `file`; `drawn` gets the frame as drawn,
    // top row first, read after everything of it is drawn.
    Result CaptureFrame(const std::string& file, std::vector<unsigned char>* drawn = nullptr) {
        Result r;
        tavin::Util::captureScreen(Into(r), file);
        if (drawn)
            eng::Director::getInstance()->runAfterDraw([drawn] { *drawn = ReadFrame(); });
        Frame();
        return r;
    }

    static std::vector<unsigned char> ReadFrame() {
        eng::Size size = eng::Director::getInstance()->getOpenGLView()->getFrameSize();
        int w = int(size.width), h = int(size.height);
        std::vector<unsigned char> up(size_t(w) * h * 4), down(up.size());
        eng::Director::getInstance()->getRenderer()->readPixels(0, 0, w, h, up.data());
        for (int r = 0; r < h; ++r)
            std::copy_n(&up[size_t(r) * w * 4], w * 4, &down[size_t(h - 1 - r) * w * 4]);
        return down;
    }

    static bool SameColours(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (i % 4 != 3 && a[i] != b[i])
                return false;
        }
        return true;
    }

    // Byte 25 of a PNG is the colour type of its header: 2 is RGB, 6 RGBA.
    static int PngColourType(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        char head[26] = {};
        in.read(head, sizeof head);
        return in ? head[25] : -1;
    }

    size_t LogIndex(const std::string& line) const {
        for (size_t i = 0; i < logs.size(); ++i) {
            if (logs[i] == line)
                return i;
        }
        return logs.size();
    }

    std::string dir;
    std::string oldWritable;
};

// With the reward prompt up and after it is gone, the picture holds what
// was drawn: a capture made before the pop-ups were drawn would miss it.
TEST_F(CaptureTest, PictureIsTheFrameAsDrawnWithThePopUp) {
    BootToStreets();
    eng::Director::getInstance()->setDisplayStats(false);
    gm()->showRewardPrompt = true;
    Frame();
    ASSERT_NE(Probe().rewardPrompt(), nullptr);
    std::vector<unsigned char> pictures[2];
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot == 0 ? "prompt up" : "prompt gone");
        if (shot == 1)
            Touch(440, 268);  // declined
        std::string file = dir + "shot" + std::to_string(shot) + ".png";
        std::vector<unsigned char> drawn;
        logs.clear();
        Result r = CaptureFrame(file, &drawn);
        ASSERT_EQ(r.calls, 1);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.path, file);
        EXPECT_LT(LogIndex("Dialog::hideProgress out"), r.logLine)
            << "the indicator is down before the callback";
        EXPECT_LT(LogIndex("Dialog::showProgress in"), LogIndex("Dialog::hideProgress in"));
        eng::Image image;
        ASSERT_TRUE(image.initWithImageFile(file));
        EXPECT_EQ(image.getWidth(), 160);
        EXPECT_EQ(image.getHeight(), 284);
        EXPECT_EQ(PngColourType(file), 2) << "saved without alpha";
        EXPECT_TRUE(SameColours(image.getData(), drawn));
        pictures[shot] = image.getData();
    }
    EXPECT_FALSE(SameColours(pictures[0], pictures[1])) << "the prompt shows in the first picture";
}

// Where the picture goes, and that a capture is a success only when a
// picture is there to hand on: a full device takes no bytes (a full disk
// alike), and the null device takes them all and keeps none.
TEST_F(CaptureTest, WhereThePictureGoes) {
    struct Case {
        std::string file;
        std::string path;    // "" : the writable folder's name + file
        const char* linkTo;  // the writable folder's file is a link to this device, or nullptr
        bool ok;
        bool warned;  // the relative-path warning was logged
    } cases[] = {
        {"/tmp/yomise-capture-absolute.png", "/tmp/yomise-capture-absolute.png", nullptr, true, false},
        {"screenshot.png", "", nullptr, true, false},
        {"sub/screenshot.png", "", nullptr, false, true},
        {"/nonexistent-folder-of-yomise/screenshot.png", "/nonexistent-folder-of-yomise/screenshot.png",
         nullptr, false, false},
        {"/dev/full", "/dev/full", nullptr, false, false},
        {"screenshot.png", "", "/dev/full", false, false},
        {"screenshot.png", "", "/dev/null", false, false},
    };
    BootToStreets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + (c.linkTo ? std::string(" -> ") + c.linkTo : ""));
        std::string expected = c.path.empty() ? dir + c.file : c.path;
        std::remove((dir + c.file).c_str());
        if (c.linkTo) {
            ASSERT_EQ(symlink(c.linkTo, expected.c_str()), 0);
        }
        logs.clear();
        Result r = CaptureFrame(c.file);
        ASSERT_EQ(r.calls, 1);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.path, expected);
        EXPECT_EQ(Logged("The existence of a relative path is not guaranteed!"), c.warned);
        EXPECT_EQ(Logged("the frame could not be saved"), !c.ok);
        eng::Image picture;
        EXPECT_EQ(picture.initWithImageFile(expected), c.ok);
    }
    std::remove("/tmp/yomise-capture-absolute.png");
}

TEST_F(CaptureTest, SecondRequestInAFrameReplacesTheFirst) {
    BootToStreets();
    Result first, second;
    tavin::Util::captureScreen(Into(first), dir + "first.png");
    tavin::Util::captureScreen(Into(second), dir + "second.png");
    Frame();
    Frames(2);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.ok);
    EXPECT_FALSE(std::ifstream(dir + "first.png").good());
}

TEST_F(CaptureTest, WithoutADrawingSurfaceItAnswersAtOnceWithoutAPicture) {
    Result r;
    tavin::Util::captureScreen(Into(r), dir + "never.png");
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.path, "");
    EXPECT_TRUE(Logged("nothing is drawn yet"));
}

}  // namespace
