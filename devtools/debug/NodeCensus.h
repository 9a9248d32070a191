// The monkey's watch on the scene's nodes. Whenever nothing passing is on
// the screen (no window, pop-up, guide, coin, memory piece, notice, effect,
// firework shell or fever character), the nodes that belong to no visitor
// and not to the balloon must be exactly the scene's own: the streets, the
// HUD and the icon bar, as they were at the first such moment. A node more
// was left behind by an owner that is gone; a node fewer was taken from one
// that is still there.
#pragma once
#include <map>
#include <set>
#include <string>

class JsonValue;

namespace eng {
class Node;
}

class NodeCensus {
public:
    // Notes every node of the running scene; "" or the broken rule.
    std::string Check(const JsonValue& dump, long event);
    // A new scene (a restart): the next quiet moment sets the scene's own nodes.
    void Reset();

    // Nothing passing on the screen, by the state dump.
    static bool IsQuiet(const JsonValue& dump);
    // Quiet moments compared with the scene's own nodes so far.
    long GetComparisons() const { return comparisons; }

private:
    static bool HasNothingPassing(const JsonValue& dump);
    void Collect(const eng::Node* node, const std::set<const eng::Node*>& skipped,
                 std::set<const eng::Node*>& own, std::map<const eng::Node*, long>& seen, long event) const;
    std::string Describe(const eng::Node* node) const;

    std::map<const eng::Node*, long> firstSeen;  // every node now in the scene, with the event it came at
    std::set<const eng::Node*> baseline;         // the scene's own nodes
    bool hasBaseline = false;
    long comparisons = 0;
};
