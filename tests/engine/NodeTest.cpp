// Scene graph: quad geometry of sprites, drawing order, transform caching,
// running state, scheduling and clean-up. No view is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrame.h"
#include "eng/Texture2D.h"

using namespace eng;

namespace {

// Builds small node trees by hand and compares what the engine computes with numbers worked out
// beforehand. Quad tests ask a sprite for its corners directly, while order and transform tests
// visit a tree, which queues commands, and then render, which runs them. Probe nodes make the
// results visible by keeping the transform they were drawn with and by writing their names to a
// shared list. The scene tests go through the Director instead, and destroy it at the end so that
// no running scene is carried over to the next case.
struct QuadCase {
    const char* name;
    void (*setUp)(Sprite*);
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
};

// Compares either the positions or the texture coordinates, in the corner order given at QuadCase.
// The tolerance of 1e-3 absorbs the rounding of sines and cosines.
void expectCorners(const Sprite::Quad& q, const Vec2 (&want)[4], const char* name, bool uv) {
    for (int i = 0; i < 4; ++i) {
        const Vec2& got = uv ? q.uv[i] : q.pos[i];
        EXPECT_NEAR(got.x, want[i].x, 1e-3) << name << " corner " << i;
        EXPECT_NEAR(got.y, want[i].y, 1e-3) << name << " corner " << i;
    }
}

// A 100 x 50 flat sprite; the default anchor is its centre.
Sprite* flatSprite() {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, 100, 50));
    return s;
}

}  // namespace

TEST(SpriteQuad, CornersFollowAnchorScaleRotationSkew) {
    // A skew turns an edge and keeps its length: a point 25 above the anchor goes to (k, k), about
    // (17.68, 17.68), not to (25, 25) as a plain shear would put it.
    const float k = 0.70710678f * 25.0f;  // 25 * sin 45
    const QuadCase cases[] = {
        {"centre anchor",
         [](Sprite* s) { s->setPosition(200, 300); },
         {{150, 275}, {250, 275}, {250, 325}, {150, 325}}},
        {"corner anchor",
         [](Sprite* s) {
             s->setPosition(200, 300);
             // With the anchor at the bottom-left, the position is that corner itself, so the quad
             // runs from (200, 300) to (300, 350).
             s->setAnchorPoint(Vec2(0, 0));
         },
         {{200, 300}, {300, 300}, {300, 350}, {200, 350}}},
        {"scale x2 y0.5",
         [](Sprite* s) {
             s->setPosition(200, 300);
             // Scaling works around the anchor, here the centre: 100 x 50 becomes 200 x 25, so x
             // runs from 100 to 300 and y from 287.5 to 312.5.
             s->setScale(2.0f, 0.5f);
         },
         {{100, 287.5f}, {300, 287.5f}, {300, 312.5f}, {100, 312.5f}}},
        {"rotation 90 clockwise",
         [](Sprite* s) { s->setRotation(90); },
         {{-25, 50}, {-25, -50}, {25, -50}, {25, 50}}},
        {"horizontal skew 45 leans right",
         [](Sprite* s) { s->setSkewX(45); },
         {{-50 - k, -k}, {50 - k, -k}, {50 + k, k}, {-50 + k, k}}},
        {"vertical skew 180 mirrors",
         [](Sprite* s) { s->setSkewY(180); },
         {{50, -25}, {-50, -25}, {-50, 25}, {50, 25}}},
        {"flip keeps the corners",
         [](Sprite* s) {
             // A flip swaps texture coordinates and leaves the positions alone, so these corners
             // are those of an unflipped sprite at the origin.
             s->setFlippedX(true);
             s->setFlippedY(true);
         },
         {{-50, -25}, {50, -25}, {50, 25}, {-50, 25}}},
    };
    for (const QuadCase& c : cases) {
        Sprite* s = flatSprite();
        c.setUp(s);
        expectCorners(s->computeQuad(s->getNodeToParentTransform()), c.corners, c.name, false);
    }
    drainAutoreleasePool();
}

// A rotation is the same as skewing both axes by one angle, so 30 degrees set either way must give
// the same quad.
TEST(SpriteQuad, RotationEqualsBothSkews) {
    Sprite* rotated = flatSprite();
    rotated->setRotation(30);
    Sprite* skewed = flatSprite();
    skewed->setSkewX(30);
    skewed->setSkewY(30);
    Sprite::Quad a = rotated->computeQuad(rotated->getNodeToParentTransform());
    Sprite::Quad b = skewed->computeQuad(skewed->getNodeToParentTransform());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.pos[i].x, b.pos[i].x, 1e-3);
        EXPECT_NEAR(a.pos[i].y, b.pos[i].y, 1e-3);
    }
    drainAutoreleasePool();
}

// Texture 200 x 200 (no GPU copy needed for the arithmetic).
TEST(SpriteQuad, TextureCoordinatesOfRectsFlipsAndAtlasFrames) {
    // Made with new, so the test holds its own reference and gives it back with release() at the
    // end.
    auto* atlas = new Texture2D(nullptr, 200, 200, "atlas");
    struct UvCase {
        const char* name;
        bool rotated, flipX;
        Vec2 uv[4];
    };
    // Coordinates are pixels divided by 200, with v growing downwards. The plain rect spans x 20
    // to 120 and y 10 to 60, so u runs from 0.1 to 0.6 and the bottom corners have the larger v,
    // 60 / 200 = 0.3. The rotated frame covers x 20 to 70 and y 10 to 110 instead, giving u up to
    // 0.35 and v up to 0.55.
    const UvCase cases[] = {
        {"plain", false, false, {{0.1f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.05f}, {0.1f, 0.05f}}},
        {"mirrored", false, true, {{0.6f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.05f}, {0.6f, 0.05f}}},
        // 100 x 50 picture stored turned clockwise as 50 x 100 at (20, 10): its left edge is the top.
        {"rotated", true, false, {{0.1f, 0.05f}, {0.1f, 0.55f}, {0.35f, 0.55f}, {0.35f, 0.05f}}},
    };
    for (const UvCase& c : cases) {
        // The rect keeps the upright size of 100 x 50 for a rotated frame too; the flag alone says
        // that the atlas area is 50 x 100.
        SpriteFrame* f = SpriteFrame::create(atlas, Rect(20, 10, 100, 50), c.rotated, Vec2(), Size(100, 50));
        Sprite* s = Sprite::createWithSpriteFrame(f);
        s->setFlippedX(c.flipX);
        EXPECT_EQ(s->getContentSize(), Size(100, 50)) << c.name;
        expectCorners(s->computeQuad(AffineTransform::IDENTITY), c.uv, c.name, true);
    }
    atlas->release();
    drainAutoreleasePool();
}

TEST(SpriteQuad, TrimmedFrameSitsAtItsOffsetInsideTheOriginalSize) {
    auto* atlas = new Texture2D(nullptr, 256, 256, "atlas");
    // A 40 x 60 trim of a 100 x 100 picture, its centre 10 right and 5 below the original's.
    SpriteFrame* f = SpriteFrame::create(atlas, Rect(0, 0, 40, 60), false, Vec2(10, -5), Size(100, 100));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    EXPECT_EQ(s->getContentSize(), Size(100, 100));
    // Relative to the centre anchor the trim's middle is at (10, -5), so with half sizes 20 and 30
    // it spans x -10 to 30 and y -35 to 25.
    const Vec2 plain[4] = {{-10, -35}, {30, -35}, {30, 25}, {-10, 25}};
    expectCorners(s->computeQuad(s->getNodeToParentTransform()), plain, "trimmed", false);
    // The flip mirrors the offset as well as the picture: the middle moves from x 10 to x -10, so
    // x now spans -30 to 10.
    s->setFlippedX(true);
    const Vec2 mirrored[4] = {{-30, -35}, {10, -35}, {10, 25}, {-30, 25}};
    expectCorners(s->computeQuad(s->getNodeToParentTransform()), mirrored, "trimmed mirrored", false);
    atlas->release();
    drainAutoreleasePool();
}

namespace {

// Records the transform it was drawn with and, when given a log, queues a
// custom command that writes its name there at its place in the order.
class Probe : public Node {
public:
    // Without a log the probe queues nothing and only records its transform. The pool owns the new
    // node, so a caller that needs it past the next drain must retain it or add it to a parent.
    static Probe* make(const std::string& name, std::vector<std::string>* log = nullptr) {
        auto* p = new Probe();
        p->name_ = name;
        p->log_ = log;
        p->autorelease();
        return p;
    }
    void draw(Renderer* r, const AffineTransform& t) override {
        drawn = t;
        if (log_) {
            command_.init(globalZ_);
            command_.func = [this] { log_->push_back(name_); };
            // The renderer is handed the address of a member, so the probe must stay alive until
            // render() has run the command.
            r->addCommand(&command_);
        }
    }
    void update(float) override {
        if (updates) {
            updates->push_back(name_);
        }
        if (onUpdate) {
            onUpdate();
        }
    }
    AffineTransform drawn;
    std::vector<std::string>* updates = nullptr;
    std::function<void()> onUpdate;

private:
    std::vector<std::string>* log_ = nullptr;
    CustomCommand command_;
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) {
        s += x;
    }
    return s;
}

}  // namespace

TEST(DrawOrder, GlobalZThenVisitOrderWithCustomCommandLast) {
    std::vector<std::string> order;
    Renderer renderer(nullptr);
    CustomCommand capture;
    capture.init(FLT_MAX);
    capture.func = [&] { order.push_back("!"); };
    renderer.addCommand(&capture);  // queued first, still runs last

    Node* root = Probe::make("r", &order);
    root->retain();
    Probe* a = Probe::make("a", &order);
    Probe* b = Probe::make("b", &order);
    Probe* c = Probe::make("c", &order);
    Probe* d = Probe::make("d", &order);
    Probe* e = Probe::make("e", &order);
    root->addChild(a);
    root->addChild(b);
    root->addChild(c, -1);  // drawn before its parent
    a->addChild(d);
    root->addChild(e);
    b->setGlobalZOrder(-1);
    e->setGlobalZOrder(5);
    root->visit(&renderer, AffineTransform::IDENTITY, false);
    renderer.render();
    // b has global z -1 and comes first. The nodes at 0 keep their visit order c, r, a, d, then e
    // follows at 5 and the capture at FLT_MAX.
    EXPECT_EQ(joined(order), "bcrade!");

    order.clear();
    a->setLocalZOrder(1);  // now visited after e
    e->setGlobalZOrder(0);
    root->visit(&renderer, AffineTransform::IDENTITY, false);
    renderer.render();
    // At equal global z the visit order decides, so e now comes before a and a's child d. There is
    // no "!" because a command runs once per time it is queued, and the capture was not queued
    // again.
    EXPECT_EQ(joined(order), "bcread");
    root->release();
    drainAutoreleasePool();
}

TEST(DrawOrder, WorkQueuedWhileDrawingWaitsForTheNextFrame) {
    Renderer renderer(nullptr);
    std::string log;
    CustomCommand inner, outer;
    inner.func = [&] { log += "i"; };
    outer.func = [&] {
        log += "o";
        renderer.addCommand(&inner);
        renderer.render();  // refused: the frame is being drawn
    };
    renderer.addCommand(&outer);
    renderer.render();
    EXPECT_EQ(log, "o");
    renderer.render();
    // The second render runs only the inner command; the outer one left the queue when it ran.
    EXPECT_EQ(log, "oi");
}

TEST(DrawOrder, LargeQueuesSortStablyByGlobalZ) {
    std::vector<std::string> order;
    Renderer renderer(nullptr);
    // Sized once, because the renderer is given the addresses of the elements and a growing vector
    // would move them.
    std::vector<CustomCommand> commands(300);
    std::vector<std::pair<float, int>> expected;
    unsigned seed = 12345;
    for (int i = 0; i < int(commands.size()); ++i) {
        seed = seed * 1103515245u + 12345u;
        // Gives nine values from -2 to 2 in steps of 0.5, so 300 commands share many equal keys
        // and an unstable sort would show. The fixed seed makes each run the same.
        float z = float(int((seed >> 16) % 9) - 4) * 0.5f;
        if (i % 50 == 7)
            z = -0.0f;  // equal to +0: must not jump ahead of it
        if (i == 100)
            z = FLT_MAX;
        if (i == 200)
            z = -FLT_MAX;
        commands[i].init(z);
        commands[i].func = [&order, i] { order.push_back(std::to_string(i)); };
        renderer.addCommand(&commands[i]);
        expected.push_back({z, i});
    }
    // The reference order: a stable sort with a plain less-than, under which -0 and +0 are equal
    // and keep the order they were queued in.
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const std::pair<float, int>& l, const std::pair<float, int>& r) { return l.first < r.first; });
    renderer.render();
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], std::to_string(expected[i].second)) << "position " << i;
    }
}

TEST(Transforms, CachedWorldTransformsFollowAncestorsMoves) {
    Node* root = Node::create();
    root->retain();
    Node* grand = Node::create();
    Node* parent = Node::create();
    Probe* child = Probe::make("c");
    root->addChild(grand);
    grand->addChild(parent);
    parent->addChild(child);
    parent->setScale(2);
    child->setPosition(10, 0);
    Renderer renderer(nullptr);
    // Draws one frame and returns the world x of the child's origin, taken from the transform that
    // reached draw(). While the subtree is hidden the value is an old one, so those calls ignore
    // it.
    auto drawnX = [&] {
        root->visit(&renderer, AffineTransform::IDENTITY, false);
        renderer.render();
        return child->drawn.apply(Vec2()).x;
    };
    // The child's offset of 10 is doubled by its parent's scale.
    EXPECT_FLOAT_EQ(drawnX(), 20);
    grand->setPosition(100, 0);
    grand->getBoundingBox();  // reading the local transform must not hide the move
    EXPECT_FLOAT_EQ(drawnX(), 120);
    parent->setVisible(false);
    drawnX();
    grand->setPosition(200, 0);  // moved while the subtree was hidden
    // A frame passes between the move and the showing, so the move has to be remembered across a
    // visit that does not draw the child.
    drawnX();
    parent->setVisible(true);
    EXPECT_FLOAT_EQ(drawnX(), 220);
    // The child's own point is scaled too: 200 + 2 * (10 + 1) = 222.
    EXPECT_FLOAT_EQ(child->convertToWorldSpace(Vec2(1, 0)).x, 222);
    EXPECT_NEAR(child->convertToNodeSpace(Vec2(222, 0)).x, 1, 1e-4);
    root->release();
    drainAutoreleasePool();
}

TEST(SceneGraph, RunningStateAndRemovalWithAndWithoutCleanup) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    a->retain();
    b->retain();
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(b->isRunning());
    b->scheduleUpdate();

    // Without cleanup the subtree stops running but keeps its scheduled updates, so it can be
    // added again and carry on.
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(b->isUpdateScheduled());
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);  // the test's and the pending autorelease

    scene->addChild(a);
    EXPECT_TRUE(b->isRunning());
    // The plain removal cleans up, and that reaches b although only its parent was removed.
    a->removeFromParent();
    EXPECT_FALSE(b->isUpdateScheduled());

    a->addChild(a);      // refused: a node cannot contain itself
    scene->addChild(b);  // refused: b already has a parent
    EXPECT_EQ(b->getParent(), a);
    a->release();
    b->release();
    Director::destroyInstance();
}

TEST(SceneGraph, CleanupRemovesTheListenersOfTheWholeSubtree) {
    for (bool cleanup : {true, false}) {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        Node* a = Node::create();
        Node* b = Node::create();
        // Keeps the subtree alive while it is out of the scene, since it is added again below.
        a->retain();
        a->addChild(b);
        scene->addChild(a);
        int began = 0;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](Touch*, void*) {
            ++began;
            return false;
        };
        // The listener belongs to b but a is the node removed, so the cleanup has to go down the
        // tree to find it.
        dispatcher->addEventListenerWithSceneGraphPriority(listener, b);
        dispatcher->dispatchTouchBegan(Vec2(1, 1));
        ASSERT_EQ(began, 1);
        a->removeFromParentAndCleanup(cleanup);
        scene->addChild(a);  // running again: only a kept listener can hear
        dispatcher->dispatchTouchBegan(Vec2(1, 1));
        EXPECT_EQ(began, cleanup ? 1 : 2) << "cleanup " << cleanup;
        a->release();
        Director::destroyInstance();
    }
}

TEST(SceneGraph, NodeDroppedWithoutCleanupLeavesNoDanglingUpdate) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Kept outside the probe so that it can still be read after the probe is destroyed.
    std::vector<std::string> updates;
    Probe* p = Probe::make("p");
    p->updates = &updates;
    scene->addChild(p);
    p->scheduleUpdate();
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(updates.size(), 1u);
    p->removeFromParentAndCleanup(false);  // last reference: destroyed here
    // An update entry that outlived its node would be called in this frame, on freed memory; the
    // count must stay at 1.
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(updates.size(), 1u);
    Director::destroyInstance();
}
