// Texture cache: loads once per file, the placeholder and its single log
// line for pictures that cannot be shown, asynchronous completion in request
// order on the main thread, and shutdown with loads in flight.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"

using eng::Texture2D;
using eng::TextureCache;

namespace {

// Makes a view when the Director has none, so the first test to run creates it and later tests in
// the process reuse it. Textures need it because the tests below expect a GPU texture even for a
// placeholder.
void ensureHeadlessView() {
    eng::Director* director = eng::Director::getInstance();
    if (!director->getOpenGLView()) {
        director->setOpenGLView(eng::GLView::create("test", 640, 1136, true));
    }
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureHeadlessView();
        // mkdtemp writes the final name over the X characters, so the pattern must be a writable
        // array and is copied to dir_ only after the call.
        char pattern[] = "/tmp/texture-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        eng::setLogListener(
            [this](const std::string&, const std::string& message) { logs_.push_back(message); });
    }
    void TearDown() override {
        // The listener holds this fixture's pointer and must be cleared before the fixture is
        // destroyed, or a later log line would write into a dead logs_.
        eng::setLogListener(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // A w x h picture whose pixels are half transparent.
    std::string writePng(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y) {
            // pitch counts bytes and may be more than w * 4, so the row address is worked out in
            // bytes before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                // The casts wrap in wide pictures: x = 300 gives red 44 (300 - 256). Alpha stays
                // 128.
                row[x] = SDL_MapRGBA(s->format, Uint8(x), Uint8(y), Uint8(x ^ y), 128);
            }
        }
        std::string path = dir_ + "/" + name;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a string.
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }
    // Adds 0 or 1 per captured line, so a line that names the file twice still counts once.
    int logLinesNaming(const std::string& name) const {
        int n = 0;
        for (const std::string& line : logs_) {
            n += line.find(name) != std::string::npos;
        }
        return n;
    }

    std::string dir_;
    std::vector<std::string> logs_;
};

TEST_F(TextureCacheTest, LoadsEachFileOnceWithItsAlpha) {
    std::string path = writePng("a.png", 4, 2);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> roots = files->getResourceRoots();
    // With the temporary folder as the root, the bare name "a.png" resolves to the file that the
    // full path names; both requests must then give one texture.
    files->setResourceRoots({dir_});
    TextureCache cache;

    Texture2D* byPath = cache.addImage(path);
    Texture2D* byName = cache.addImage("a.png");
    // Put back before the first ASSERT: FileUtils is shared, and an early return would leave later
    // tests with this test's folder as their root.
    files->setResourceRoots(roots);

    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byName, byPath);
    EXPECT_EQ(cache.getTextureForKey(path), byPath);
    EXPECT_FALSE(byPath->isPlaceholder());
    EXPECT_EQ(byPath->getPixelsWide(), 4);
    EXPECT_EQ(byPath->getPixelsHigh(), 2);
    ASSERT_NE(byPath->getGpuTexture(), nullptr);
    if (SDL_Texture* sdl = byPath->getSDLTexture()) {  // SDL's renderer: a texture with alpha, blended
        Uint32 format = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        ASSERT_EQ(SDL_QueryTexture(sdl, &format, nullptr, nullptr, nullptr), 0);
        SDL_GetTextureBlendMode(sdl, &blend);
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(format));
        EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    }
    EXPECT_TRUE(logs_.empty());
}

TEST_F(TextureCacheTest, UnloadableFileGivesPlaceholderAndOneLogLine) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // load reads it.
    std::ofstream(dir_ + "/garbage.png") << "this is not a picture";
    for (const char* file : {"missing.png", "garbage.png"}) {
        SCOPED_TRACE(file);
        std::string path = dir_ + "/" + file;
        TextureCache cache;
        Texture2D* async = nullptr;
        cache.addImageAsync(path, [&async](Texture2D* t) { async = t; });
        // Waits for the worker to finish; the callback itself runs in processAsyncCallbacks, so
        // the order of these two calls matters.
        cache.waitForQuit();
        cache.processAsyncCallbacks();
        Texture2D* first = cache.addImage(path);
        Texture2D* second = cache.addImage(path);

        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isPlaceholder());
        EXPECT_EQ(first->getPixelsWide(), 32);
        EXPECT_NE(first->getGpuTexture(), nullptr);
        EXPECT_EQ(second, first);
        EXPECT_EQ(async, first);
        // The placeholder is handed out but is not found under the file's key. The failure is
        // remembered all the same: one asynchronous and two direct requests leave one log line.
        EXPECT_EQ(cache.getTextureForKey(path), nullptr);
        EXPECT_EQ(logLinesNaming(file), 1);
    }
}

// A transparent 200 x 100 picture with two barely visible pixels, at (70, 10)
// and (130, 60): the part of a rectangle that holds them, a pixel more on
// each side, whether the picture was decoded at once or by the workers.
TEST_F(TextureCacheTest, DecodedPicturesKnowWhereTheirInkIs) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    for (SDL_Point p : {SDL_Point{70, 10}, SDL_Point{130, 60}}) {
        // RGBA32 keeps the bytes in the order R, G, B, A on any machine, so byte 3 of a pixel is
        // its alpha. The value 1 is the smallest that is not fully transparent.
        Uint8* px = static_cast<Uint8*>(s->pixels) + p.y * s->pitch + p.x * 4;
        px[3] = 1;
    }
    std::string path = dir_ + "/ink.png";
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    struct Case {
        const char* name;
        eng::Rect asked, visible;
    };
    // Ink spans x 70 to 130 and y 10 to 60; a pixel more on each side gives 69 to 131 and 9 to 61,
    // hence 63 x 53. The margin stops at the asked rectangle: cut at x = 71, the columns are 69
    // and 70, so the width is 2. Without ink the size is zero and the origin is the asked one.
    const Case cases[] = {
        {"whole picture", {0, 0, 200, 100}, {69, 9, 63, 53}},
        {"left of the first", {0, 0, 64, 100}, {0, 0, 0, 0}},
        {"cut just after the first", {0, 0, 71, 100}, {69, 9, 2, 3}},
        {"around the second", {100, 50, 100, 50}, {129, 59, 3, 3}},
        {"right of both", {140, 0, 60, 100}, {140, 0, 0, 0}},
    };
    TextureCache cache;
    Texture2D* now = cache.addImage(path);
    // The test takes its own reference, since removeAllTextures gives up the cache's and the
    // pointer is still used in the loop below.
    now->retain();
    cache.removeAllTextures();  // the next load decodes again
    Texture2D* later = nullptr;
    cache.addImageAsync(path, [&later](Texture2D* t) { later = t; });
    cache.waitForQuit();
    cache.processAsyncCallbacks();
    ASSERT_NE(later, nullptr);
    for (Texture2D* t : {now, later}) {
        for (const Case& c : cases) {
            eng::Rect v = t->getVisiblePart(c.asked);
            EXPECT_EQ(v.origin, c.visible.origin) << c.name;
            EXPECT_EQ(v.size, c.visible.size) << c.name;
        }
    }
    now->release();
}

// The workers' decode is the one used: the main thread does not read the
// file again (it is gone by then here), whatever order the device wants.
TEST_F(TextureCacheTest, AWorkersDecodeIsNotDoneAgainOnTheMainThread) {
    std::string path = writePng("once.png", 16, 8);
    TextureCache cache;
    Texture2D* texture = nullptr;
    cache.addImageAsync(path, [&texture](Texture2D* t) { texture = t; });
    cache.waitForQuit();
    // Must follow waitForQuit, when the worker has read the file, and precede the callbacks, where
    // a second read would now fail and give the placeholder.
    std::filesystem::remove(path);
    cache.processAsyncCallbacks();
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), 16);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(TextureCacheTest, AsyncCallbacksRunOnTheMainThreadInRequestOrder) {
    // The big file goes first: everything after it is ready sooner but waits.
    std::string big = writePng("big.png", 1600, 1600);
    std::string small = writePng("small.png", 16, 8);
    std::string cachedFile = writePng("cached.png", 8, 8);
    std::string missing = dir_ + "/missing.png";
    TextureCache cache;
    // Loaded beforehand, so its asynchronous request needs no decode and must still wait for the
    // three before it.
    Texture2D* cached = cache.addImage(cachedFile);

    struct Completion {
        std::string name;
        Texture2D* texture;
        std::thread::id thread;
    };
    std::vector<Completion> done;
    for (const std::string& name : {big, small, missing, cachedFile, big}) {
        // The name is captured by value because the loop variable is gone when the callback runs.
        cache.addImageAsync(name, [&done, name](Texture2D* t) {
            done.push_back({name, t, std::this_thread::get_id()});
        });
    }
    // Holds for the cached file too: a request does not call back from inside addImageAsync.
    EXPECT_TRUE(done.empty());

    // Polls while the workers run, unlike the tests that stop them first. The deadline turns a
    // lost callback into a failed size check instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (done.size() < 5 && std::chrono::steady_clock::now() < deadline) {
        cache.processAsyncCallbacks();
        std::this_thread::yield();
    }

    ASSERT_EQ(done.size(), 5u);
    const std::string expected[] = {big, small, missing, cachedFile, big};
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].name, expected[i]);
        EXPECT_EQ(done[i].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(done[0].texture->getPixelsWide(), 1600);
    EXPECT_EQ(done[1].texture->getPixelsWide(), 16);
    EXPECT_TRUE(done[2].texture->isPlaceholder());
    EXPECT_EQ(done[3].texture, cached);
    // Two requests for one file end in one texture, though the second was made before the first
    // had completed.
    EXPECT_EQ(done[4].texture, done[0].texture);
}

TEST_F(TextureCacheTest, WorkerRestartsAfterStopAndShutsDownWithLoadsInFlight) {
    std::string small = writePng("small.png", 4, 4);
    std::string big = writePng("big.png", 1200, 1200);
    int calls = 0;
    {
        // The inner scope destroys the cache before the last check, while calls, which the
        // callbacks refer to, is still alive.
        TextureCache cache;
        cache.addImageAsync(small, [&calls](Texture2D*) { ++calls; });
        cache.waitForQuit();
        // The first request is decoded but not yet delivered, so this one joins it and both
        // callbacks are still owed: two for small and one for big make the 3 below.
        cache.addImageAsync(small, [&calls](Texture2D*) { ++calls; });  // already on its way
        cache.addImageAsync(big, [&calls](Texture2D*) { ++calls; });
        cache.waitForQuit();
        cache.processAsyncCallbacks();
        EXPECT_EQ(calls, 3);
        // Without this, big would be served from the cache and no decode would be in flight at
        // destruction.
        cache.removeAllTextures();
        // Destroyed while decoding: the callbacks are dropped, nothing leaks.
        for (int i = 0; i < 3; ++i) {
            cache.addImageAsync(big, [&calls](Texture2D*) { ++calls; });
        }
    }
    EXPECT_EQ(calls, 3);
}

}  // namespace
