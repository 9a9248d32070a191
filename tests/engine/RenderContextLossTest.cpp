// A lost GL context (a driver's reset on a fullscreen toggle, or the phone's
// on a pause) takes every texture, program and buffer with it: the next
// frame must still draw the same pixels.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"

using namespace eng;
using namespace render_test;

namespace {

// Wider than the design's show-all fit, so the letterbox clip is on.
class ContextLoss : public HeadlessTest {
protected:
    int frameWidth() const override { return 700; }
};

// A tinted half-transparent picture, an opaque one, an aliased stretched
// one, a flat quad and an additive one: each of the device's paths.
Node* sceneOf(Texture2D* half, Texture2D* opaque, Texture2D* ramp) {
    Node* root = Node::create();
    root->addChild(texturedRect(opaque, Rect(0, 0, 640, 1136)));
    Sprite* tinted = texturedRect(half, Rect(40, 40, 300, 300));
    tinted->setColor(Color3B(200, 120, 60));
    root->addChild(tinted);
    root->addChild(texturedRect(half, Rect(300, 300, 200, 200)));
    root->addChild(texturedRect(ramp, Rect(-30, 600, 700, 100)));
    Sprite* flat = Sprite::create();
    flat->setTextureRect(Rect(0, 0, 100, 50));
    flat->setPosition(Vec2(100, 900));
    flat->setOpacity(100);
    root->addChild(flat);
    Sprite* glow = texturedRect(half, Rect(400, 800, 120, 120));
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    root->addChild(glow);
    return root;
}

std::vector<uint8_t> frameOf(Node* root) {
    drawFrame(root);
    std::vector<uint8_t> pixels(700 * 1136 * 4);
    EXPECT_TRUE(Director::getInstance()->getRenderer()->readPixels(0, 0, 700, 1136, pixels.data()));
    return pixels;
}

}  // namespace

TEST_F(ContextLoss, TheNextFrameDrawsTheSamePixelsWithATextureMadeMeanwhile) {
    RenderDevice* device = Director::getInstance()->getRenderer()->getDevice();
    ASSERT_STREQ(device->name(), "gl");
    Texture2D* half = solidTexture(Color4B(255, 40, 0, 128), 16, 16);
    Texture2D* opaque = solidTexture(Color4B(20, 60, 200, 255));
    const uint8_t texels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    Texture2D* ramp = textureOf(texels, 2, 1, "ramp");
    ramp->setAliasTexParameters();
    std::vector<uint8_t> before = frameOf(sceneOf(half, opaque, ramp));
    drainAutoreleasePool();
    EXPECT_EQ(before[(650 * 700 + 690) * 4 + 2], 0) << "the band right of the design area stays black";

    for (bool textureMeanwhile : {false, true}) {
        SCOPED_TRACE(textureMeanwhile ? "a texture made while lost" : "every texture from before");
        ASSERT_TRUE(device->dropContext());
        Texture2D* late = textureMeanwhile ? solidTexture(Color4B(20, 60, 200, 255)) : nullptr;
        std::vector<uint8_t> after = frameOf(sceneOf(half, late ? late : opaque, ramp));
        drainAutoreleasePool();
        EXPECT_TRUE(after == before);
        if (late) {
            late->release();
        }
    }
    half->release();
    opaque->release();
    ramp->release();
}

// A picture from a file keeps no copy of its pixels: the file makes it again,
// and when the file has gone by then, the picture stays transparent, with a
// line in the log, and the frame is still drawn.
TEST_F(ContextLoss, APictureFromAFileIsReadAgainAndAMissingOneLeavesAGap) {
    RenderDevice* device = Director::getInstance()->getRenderer()->getDevice();
    const std::string dir = "/tmp/context-loss-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/picture.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 200, 10, 200));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    std::vector<std::string> logs;
    setLogListener([&logs](const std::string&, const std::string& m) { logs.push_back(m); });
    TextureCache cache;
    Texture2D* picture = cache.addImage(path);
    Node* root = Node::create();
    root->addChild(texturedRect(picture, Rect(100, 100, 200, 200)));
    root->retain();
    std::vector<uint8_t> before = frameOf(root);
    const size_t inside = (size_t(200) * 700 + 200) * 4;  // frame pixel (200, 200): in the picture
    ASSERT_NE(before[inside], 0);

    ASSERT_TRUE(device->dropContext());
    EXPECT_TRUE(frameOf(root) == before) << "read again from its file";
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(device->dropContext());
    std::vector<uint8_t> gone = frameOf(root);
    EXPECT_EQ(gone[inside], 0) << "transparent over the black clear";
    std::vector<std::string> said;
    for (const std::string& m : logs) {
        if (m.rfind("view:", 0) != 0) {
            said.push_back(m);
        }
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("TextureCache: cannot read '" + path + "' again", 0), 0u) << said[0];
    setLogListener(nullptr);
    root->release();
    drainAutoreleasePool();
}
