// A lost GL context (a driver's reset on a fullscreen toggle, or the phone's
// on a pause) takes every texture, program and buffer with it: the next
// frame must still draw the same pixels.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "eng/Sprite.h"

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
