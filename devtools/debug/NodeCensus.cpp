// NodeCensus: the walk over the scene graph and the comparison at quiet
// moments.
#include "debug/NodeCensus.h"

#include "actors/CBalloon.h"
#include "actors/CCustomer.h"
#include "debug/JsonReader.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/NumberText.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Texture2D.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"

namespace {

// Tables of the dump that must be empty, and members that must be null.
const char* const kEmptyTables[] = {"moneys",        "omoides",     "notices",  "moneyEffects",
                                    "omoideEffects", "starEffects", "fireworks"};
const char* const kNullMembers[] = {"help",
                                    "feverChara",
                                    "mainScene.logo",
                                    "mainScene.titleLogo",
                                    "mainScene.tapToStart",
                                    "mainScene.iconManager.window",
                                    "mainScene.rewardPrompt"};

// A path that is missing or holds no boolean counts as false, so an absent "isGameMain" blocks the
// quiet state while an absent "isDayChange" does not.
bool IsTrue(const JsonValue& dump, const char* path) {
    const JsonValue* v = dump.FindPath(path);
    return v && v->GetType() == JsonValue::BOOL && v->GetBool();
}

// The visitors' and the balloon's sprites: they come and go with their owners.
std::set<const eng::Node*> PassingOwners() {
    // Built afresh for every check; the pointers serve only as identities to look up during the
    // walk.
    std::set<const eng::Node*> nodes;
    GameManager* gm = GameManager::GetInstance();
    for (int i = 0; i < GameManager::kStreetSlots; ++i) {
        for (bool upper : {true, false}) {
            if (const CCustomer* c = gm->GetCustomerPtr(upper, i))
                nodes.insert(c->GetSprite());
        }
    }
    if (const CGameMain* scene = gm->GetMainScene()) {
        if (const CBalloon* balloon = scene->GetBalloon())
            nodes.insert(balloon->GetSprite());
    }
    return nodes;
}

}  // namespace

bool NodeCensus::IsQuiet(const JsonValue& dump) {
    if (!IsTrue(dump, "isGameMain") || !IsTrue(dump, "mainScene.isTitleTapped") ||
        IsTrue(dump, "isDayChange") || IsTrue(dump, "isOpenMenu"))
        return false;
    const JsonValue* icons = dump.FindPath("mainScene.iconManager");
    const JsonValue* review = dump.FindPath("mainScene.reviewNotice");
    // The icon bar must exist, and the first item of reviewNotice must be null; a missing or empty
    // reviewNotice counts as not quiet.
    if (!icons || icons->IsNull() || !review || review->GetItems().empty() || !review->GetItems()[0].IsNull())
        return false;
    return HasNothingPassing(dump);
}

bool NodeCensus::HasNothingPassing(const JsonValue& dump) {
    for (const char* table : kEmptyTables) {
        const JsonValue* v = dump.Find(table);
        // A table missing from the dump fails like a filled one, so a renamed key stops the
        // comparisons rather than letting them pass unseen.
        if (!v || !v->GetItems().empty())
            return false;
    }
    for (const char* member : kNullMembers) {
        const JsonValue* v = dump.FindPath(member);
        if (!v || !v->IsNull())
            return false;
    }
    return true;
}

// The comparison count is kept, so it runs on across restarts.
void NodeCensus::Reset() {
    baseline.clear();
    hasBaseline = false;
    firstSeen.clear();
}

// Walks the tree depth first. Every node reached goes into seen, but a passing owner's sprite
// stays out of own and its children are not visited at all.
void NodeCensus::Collect(const eng::Node* node, const std::set<const eng::Node*>& skipped,
                         std::set<const eng::Node*>& own, std::map<const eng::Node*, long>& seen,
                         long event) const {
    auto it = firstSeen.find(node);
    // A node keeps the event it was first met at: one met at event 12 and still there at event 40
    // keeps 12, while a newcomer gets 40.
    seen[node] = it == firstSeen.end() ? event : it->second;
    bool passing = skipped.count(node) != 0;
    if (!passing)
        own.insert(node);
    for (const eng::Node* child : node->getChildren()) {
        if (!passing)
            Collect(child, skipped, own, seen, event);
    }
}

// What the node shows: a label's text, a sprite's picture, else its name.
std::string NodeCensus::Describe(const eng::Node* node) const {
    // Reads through the pointer, so it may be given only nodes that are alive, such as those just
    // collected.
    std::string what = "'" + node->getName() + "'";
    if (const auto* label = dynamic_cast<const eng::Label*>(node))
        what = "label '" + label->getString() + "'";
    else if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        what = "sprite of " +
               (sprite->getTexture() ? sprite->getTexture()->getPath() : std::string("no picture"));
    const std::string where = eng::formatC(" at (%.0f, %.0f)", node->getPositionX(), node->getPositionY());
    auto it = firstSeen.find(node);
    return what + where + " since event " + std::to_string(it == firstSeen.end() ? -1 : it->second);
}

std::string NodeCensus::Check(const JsonValue& dump, long event) {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::set<const eng::Node*> own;
    std::map<const eng::Node*, long> seen;
    if (scene)
        Collect(scene, PassingOwners(), own, seen, event);
    // Swapped only after the walk, which still reads the old map, and before the quiet test, so
    // that noisy moments also date new nodes and forget those that have gone.
    firstSeen.swap(seen);
    if (!IsQuiet(dump))
        return "";
    if (!hasBaseline) {
        // The first quiet moment only sets the baseline; it compares nothing and is not counted.
        baseline = own;
        hasBaseline = true;
        return "";
    }
    ++comparisons;
    // These nodes were collected in this very call, so Describe can read them.
    for (const eng::Node* node : own) {
        if (baseline.count(node) == 0)
            return "node " + Describe(node) + " is left in the scene with no owner";
    }
    // A baseline node that is gone may have been destroyed, so its pointer is only compared and
    // the message gives no details of it.
    for (const eng::Node* node : baseline) {
        if (own.count(node) == 0)
            return "a node of the scene's own left the scene";
    }
    return "";
}
