// Event dispatcher: the order listeners are asked in, claiming and
// swallowing, skipped listeners, changes to the listener list from inside
// callbacks, and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/EventDispatcher.h"
#include "eng/Node.h"
#include "eng/Ref.h"
#include "eng/Scene.h"

using eng::EventListenerKeyboard;
using eng::EventListenerTouchOneByOne;
using eng::KeyCode;
using eng::Node;
using eng::Touch;
using eng::Vec2;

namespace {

// Drives an event dispatcher of its own with made-up touches and keys and compares the calls that
// listeners receive with an expected list. Recorder listeners append their name and the phase to
// one shared list, so its order shows who was asked and when. The scene is entered before each
// test, and child nodes are added to it as targets for scene graph listeners. TearDown removes the
// listeners first, then leaves and releases the scene, and drains the autorelease pool last.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        // The fixture needs its own reference, because a test may drain the autorelease pool
        // halfway through.
        scene_->retain();
        scene_->onEnter();
    }
    void TearDown() override {
        dispatcher_.removeAllEventListeners();
        scene_->onExit();
        scene_->release();
        eng::drainAutoreleasePool();
    }

    // A listener that writes "name:phase" for each call and claims when told.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows = false) {
        EventListenerTouchOneByOne* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // Name and claims are captured by value, since the callbacks run long after recorder has
        // returned.
        l->onTouchBegan = [this, name, claims](Touch*, void*) {
            calls_.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, void*) { calls_.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, void*) { calls_.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, void*) { calls_.push_back(name + ":cancelled"); };
        return l;
    }
    Node* child(float globalZ = 0) {
        Node* n = Node::create();
        n->setGlobalZOrder(globalZ);
        scene_->addChild(n);
        return n;
    }
    // A whole touch that drifts by a point per phase: with the default it begins at (10, 10),
    // moves to (11, 11) and ends at (12, 12).
    void tap(const Vec2& p = Vec2(10, 10)) {
        dispatcher_.dispatchTouchBegan(p);
        dispatcher_.dispatchTouchMoved(p + Vec2(1, 1));
        dispatcher_.dispatchTouchEnded(p + Vec2(2, 2));
    }

    eng::EventDispatcher dispatcher_;
    eng::Scene* scene_ = nullptr;
    std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

TEST_F(TouchTest, AsksByPriorityWithSceneGraphListenersFrontMostFirstAtZero) {
    Node* raised = child(5);  // drawn over everything by its global z
    Node* back = child();
    Node* front = child();  // same z as back, drawn later
    // The listeners are added in a mixed order on purpose, so that the result cannot come from the
    // order of adding.
    dispatcher_.addEventListenerWithFixedPriority(recorder("p3", false), 3);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("back", false), back);
    dispatcher_.addEventListenerWithFixedPriority(recorder("p0", false), 0);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("front", false), front);
    dispatcher_.addEventListenerWithFixedPriority(recorder("p-1", false), -1);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("raised", false), raised);
    dispatcher_.addEventListenerWithFixedPriority(recorder("p-5", false), -5);

    dispatcher_.dispatchTouchBegan(Vec2(1, 1));

    // Lower numbers are asked first: -5, then -1. Scene graph listeners come next, ahead of fixed
    // priority 0: raised leads through its global z of 5, and front beats back because it was
    // added to the scene later. Nobody claims, so all seven are asked.
    EXPECT_EQ(calls_, (Calls{"p-5:began", "p-1:began", "raised:began", "front:began", "back:began",
                             "p0:began", "p3:began"}));
}

TEST_F(TouchTest, ClaimingListenersGetTheRestOfTheTouchAndSwallowingStopsTheAsking) {
    struct Case {
        bool firstClaims, firstSwallows;
        Calls expected;
    };
    // Listener b claims in every case, so it is missing from the second row only because a both
    // claimed and swallowed. In the third row a did not claim, so it gets no moved or ended and
    // its swallow flag has no effect.
    const Case cases[] = {
        {true, false, {"a:began", "b:began", "a:moved", "b:moved", "a:ended", "b:ended"}},
        {true, true, {"a:began", "a:moved", "a:ended"}},
        {false, true, {"a:began", "b:began", "b:moved", "b:ended"}},  // swallowing needs a claim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        // Drops the pair from the case before, which would otherwise answer this tap as well.
        dispatcher_.removeAllEventListeners();
        calls_.clear();
        dispatcher_.addEventListenerWithFixedPriority(recorder("a", c.firstClaims, c.firstSwallows), 1);
        dispatcher_.addEventListenerWithFixedPriority(recorder("b", true), 2);
        tap();
        dispatcher_.dispatchTouchMoved(Vec2(5, 5));  // after the end: nobody holds a touch
        EXPECT_EQ(calls_, c.expected);
    }
}

TEST_F(TouchTest, TouchCarriesItsLocationsAndALostEndCancelsTheOldTouch) {
    std::vector<std::pair<Vec2, Vec2>> seen;
    EventListenerTouchOneByOne* l = recorder("a", true);
    // Replaces the recorder's own moved callback, which is why no "a:moved" appears in the calls
    // at the end.
    l->onTouchMoved = [&seen](Touch* t, void*) {
        seen.emplace_back(t->getLocation(), t->getStartLocation());
    };
    dispatcher_.addEventListenerWithFixedPriority(l, 1);

    dispatcher_.dispatchTouchEnded(Vec2(0, 0));  // no touch is down: ignored
    dispatcher_.dispatchTouchBegan(Vec2(100, 200));
    dispatcher_.dispatchTouchMoved(Vec2(110, 190));
    dispatcher_.dispatchTouchBegan(Vec2(300, 400));  // the end of the first touch never came

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, Vec2(110, 190));
    EXPECT_EQ(seen[0].second, Vec2(100, 200));
    // The second began first cancels the touch that was still held and then asks the listener
    // afresh, so the cancel stands between the two begans.
    EXPECT_EQ(calls_, (Calls{"a:began", "a:cancelled", "a:began"}));
}

TEST_F(TouchTest, SkipsDisabledHiddenAndDetachedListeners) {
    Node* hiddenParent = child();
    Node* inHidden = Node::create();
    hiddenParent->addChild(inHidden);
    // Hides the parent alone. The target's own visible flag is untouched, so the listener is
    // skipped because of its ancestor.
    hiddenParent->setVisible(false);
    Node* detached = Node::create();
    // This node has no parent to own it, so the test holds a reference until its listener has been
    // removed.
    detached->retain();
    Node* removedTarget = child();
    EventListenerTouchOneByOne* disabled = recorder("disabled", true);
    disabled->setEnabled(false);
    dispatcher_.addEventListenerWithFixedPriority(disabled, 1);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("hidden", true), inHidden);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("detached", true), detached);
    dispatcher_.addEventListenerWithSceneGraphPriority(recorder("removed", true), removedTarget);
    dispatcher_.addEventListenerWithFixedPriority(recorder("plain", false), 2);
    dispatcher_.removeEventListenersForTarget(removedTarget);

    tap();

    // All the skipped listeners would have claimed, so any one that was asked would show up here.
    // The plain one declines, so its began is the single entry.
    EXPECT_EQ(calls_, (Calls{"plain:began"}));
    dispatcher_.removeAllEventListeners();
    detached->release();
}

TEST_F(TouchTest, CallbacksMayChangeTheListenersSafely) {
    EventListenerTouchOneByOne* a = recorder("a", true);
    EventListenerTouchOneByOne* b = recorder("b", true);
    EventListenerTouchOneByOne* late = recorder("late", true);
    EventListenerTouchOneByOne* quitter = recorder("quitter", true);
    // Changes the list while the dispatcher is going through it: b is removed before its turn and
    // must not be asked, and late is added but must wait for the next touch.
    a->onTouchBegan = [&](Touch*, void*) {
        calls_.push_back("a:began");
        dispatcher_.removeEventListener(b);  // b comes later in this touch
        dispatcher_.addEventListenerWithFixedPriority(late, 5);
        return true;
    };
    a->onTouchEnded = [&](Touch*, void*) {
        calls_.push_back("a:ended");
        dispatcher_.removeEventListener(a);  // the listener is still running
    };
    quitter->onTouchBegan = [&](Touch*, void*) {
        calls_.push_back("quitter:began");
        dispatcher_.removeEventListener(quitter);
        return true;  // gone, so it cannot hold the touch
    };
    // At this point late is registered nowhere, so without this reference the drain below would
    // destroy it before a's callback can add it.
    late->retain();
    dispatcher_.addEventListenerWithFixedPriority(a, 1);
    dispatcher_.addEventListenerWithFixedPriority(quitter, 2);
    dispatcher_.addEventListenerWithFixedPriority(b, 3);
    eng::drainAutoreleasePool();  // only the dispatcher keeps them now

    tap();
    // The quitter returned true but had removed itself, so it gets no moved or ended. Listener a
    // still receives the rest of its touch and leaves during ended.
    EXPECT_EQ(calls_, (Calls{"a:began", "quitter:began", "a:moved", "a:ended"}));
    calls_.clear();
    tap();
    // By now a, b and quitter are all gone, and late takes the second tap alone.
    EXPECT_EQ(calls_, (Calls{"late:began", "late:moved", "late:ended"}));
    EXPECT_EQ(late->getReferenceCount(), 2u);  // ours and the dispatcher's
    dispatcher_.removeAllEventListeners();
    // The dispatcher has given back its reference, so the test's own is the last one and the
    // release below frees the listener.
    EXPECT_EQ(late->getReferenceCount(), 1u);
    late->release();
}

TEST_F(TouchTest, KeyListenersGetTheKeyCodes) {
    std::vector<std::pair<char, KeyCode>> keys;
    EventListenerKeyboard* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&keys](KeyCode k, void*) { keys.emplace_back('p', k); };
    l->onKeyReleased = [&keys](KeyCode k, void*) { keys.emplace_back('r', k); };
    EventListenerKeyboard* off = EventListenerKeyboard::create();
    // An 'x' entry among the keys would show that the disabled listener was called.
    off->onKeyPressed = [&keys](KeyCode k, void*) { keys.emplace_back('x', k); };
    off->setEnabled(false);
    dispatcher_.addEventListenerWithFixedPriority(l, 1);
    dispatcher_.addEventListenerWithFixedPriority(off, 2);
    // A touch listener in the same dispatcher, there to show that keys do not reach it: the call
    // list must stay empty.
    dispatcher_.addEventListenerWithFixedPriority(recorder("touch", true), 3);

    dispatcher_.dispatchKeyPressed(KeyCode::KEY_BACK);
    dispatcher_.dispatchKeyReleased(KeyCode::KEY_BACK);

    using Key = std::pair<char, KeyCode>;
    EXPECT_EQ(keys, (std::vector<Key>{{'p', KeyCode::KEY_BACK}, {'r', KeyCode::KEY_BACK}}));
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
