// One ad slot of three adaptors over launches: the order of the preparing,
// the saved index from the first launch on, the rotation and its wrap, what
// show and hide reach, and a saved index the list does not have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ad/AdBaseAdaptor.h"
#include "ad/AdController.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"

namespace {

using Calls = std::vector<std::string>;

class FakeAdaptor : public tavin::AdBaseAdaptor {
public:
    FakeAdaptor(const std::string& name, Calls& calls) : AdBaseAdaptor(name), calls_(calls) {}
    void prepare() override { calls_.push_back(getName() + ".prepare"); }
    void show() override { calls_.push_back(getName() + ".show"); }
    void hide() override { calls_.push_back(getName() + ".hide"); }

private:
    Calls& calls_;
};

class AdControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        char pattern[] = "/tmp/yomise-adslot-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        Relaunch();
    }
    void TearDown() override {
        slot.reset();
        eng::KeyValueStore::destroyInstance();
        std::filesystem::remove_all(dir);
        eng::KeyValueStore::openAt("");
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }
    // The process ends and starts again: the slot is made anew from the store file.
    void Relaunch() {
        slot.reset();
        eng::KeyValueStore::destroyInstance();
        eng::KeyValueStore::openAt(dir + "/store.db");
        slot = std::make_unique<tavin::AdController>("Slot");
        for (const char* name : {"a", "b", "c"}) slot->addAdAdaptor(new FakeAdaptor(name, calls));
        calls.clear();
    }
    static int Saved() { return eng::KeyValueStore::getInstance()->getIntegerForKey("Slot_idx", -99); }

    std::string dir;
    Calls calls;
    std::vector<std::string> logs;
    std::unique_ptr<tavin::AdController> slot;
};

}  // namespace

TEST_F(AdControllerTest, TheIndexStartsAtZeroAndAdvancesFromLaunchToLaunch) {
    EXPECT_EQ(Saved(), -99) << "nothing saved before the first prepare";
    slot->prepare();
    EXPECT_EQ(calls, (Calls{"a.prepare", "a.hide", "b.prepare", "b.hide", "c.prepare", "c.hide"}));
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(slot->getCurrentAdaptor()->getName(), "a");

    // Each later launch: one step in prepare, one more by the registry.
    const int expected[] = {2, 1, 0, 2};
    for (int want : expected) {
        Relaunch();
        slot->prepare();
        slot->next();
        EXPECT_EQ(slot->getIndex(), want);
        EXPECT_EQ(Saved(), want) << "saved at once";
    }
    EXPECT_EQ(logs.back(), "AdController::next() pos=2 name=c");
}

TEST_F(AdControllerTest, ShowShowsOnlyTheCurrentAdaptorAndHideHidesAll) {
    slot->prepare();
    slot->next();
    calls.clear();
    slot->show();
    EXPECT_EQ(calls, (Calls{"a.hide", "b.show", "c.hide"}));
    calls.clear();
    slot->hide();
    EXPECT_EQ(calls, (Calls{"a.hide", "b.hide", "c.hide"}));
}

// A store from a build with more adaptors, or a damaged one: the slot starts
// over instead of pointing past its list.
TEST_F(AdControllerTest, ASavedIndexOutsideTheListStartsOver) {
    for (int saved : {3, 57, -2}) {
        SCOPED_TRACE(saved);
        eng::KeyValueStore::getInstance()->setIntegerForKey("Slot_idx", saved);
        logs.clear();
        slot->prepare();
        EXPECT_EQ(slot->getIndex(), 0);
        EXPECT_EQ(Saved(), 0);
        ASSERT_EQ(slot->getCurrentAdaptor()->getName(), "a");
        EXPECT_EQ(logs.back(), "AdController Slot: saved index " + std::to_string(saved) +
                                   " is not one of 3 adaptors; starting at 0");
    }

    tavin::AdController empty("Empty");  // no adaptor at all: nothing to show, nothing breaks
    empty.prepare();
    empty.next();
    empty.show();
    EXPECT_EQ(empty.getCurrentAdaptor(), nullptr);
}
