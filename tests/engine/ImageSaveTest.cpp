// Saving a picture where it cannot be kept: every place that refuses the
// bytes, at the write or only at the close, makes the save fail with a log
// line naming the file, so no caller takes an empty or cut file for a picture.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "eng/Image.h"
#include "eng/Log.h"

namespace {

// Pixels that pack badly, so the PNG is as large as the picture.
std::vector<unsigned char> Noise(int w, int h) {
    std::vector<unsigned char> pixels(size_t(w) * h * 4);
    uint32_t x = 12345;
    for (unsigned char& p : pixels) {
        x = x * 1664525u + 1013904223u;
        p = static_cast<unsigned char>(x >> 24);
    }
    return pixels;
}

TEST(ImageSave, APlaceThatRefusesTheBytesFailsTheSave) {
    const std::string folder = testing::TempDir() + "image_save_test_folder_" + std::to_string(getpid());
    ::mkdir(folder.c_str(), 0755);
    const struct {
        const char* what;
        std::string path;
        int side;  // a picture of side x side pixels
    } cases[] = {
        // A few hundred bytes stay in the stream's buffer: only the close meets the full device.
        {"full device, refused at the close", "/dev/full", 4},
        // Several times the buffer: the writes themselves are refused.
        {"full device, refused at the write", "/dev/full", 128},
        {"a missing folder", testing::TempDir() + "no-such-folder-of-yomise/a.png", 4},
        {"a folder", folder, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> logs;
        eng::setLogListener([&logs](const std::string&, const std::string& m) { logs.push_back(m); });
        const std::vector<unsigned char> pixels = Noise(c.side, c.side);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), c.side, c.side, 8));
        EXPECT_FALSE(image.saveToFile(c.path, true));
        eng::setLogListener(nullptr);
        ASSERT_FALSE(logs.empty());
        EXPECT_NE(logs.back().find("cannot save " + c.path), std::string::npos) << logs.back();
    }
    ::rmdir(folder.c_str());
}

}  // namespace
