// Listener registration and the delivery of single-finger touches and keys.
// Every delivery works on a retained snapshot of the listeners, so callbacks
// may add or remove listeners (themselves included) safely.
#include "eng/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <set>

#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

// Keeps the registered listeners and passes one finger's touches and the key events to them. Each
// delivery builds a fresh retained list: negative fixed priorities, then scene-graph listeners
// from front to back, then the other fixed ones. A beginning touch is offered in that order, and a
// listener that accepts it is marked as claimed; moves, the end and a cancel go to claimed
// listeners only. The registered and claimed flags sit on the listener itself, so a change made
// inside a callback is seen by the delivery still running.
enum TouchPhase { kBegan, kMoved, kEnded, kCancelled };

const int kTouchId = 0;  // single touch: always the same finger

bool isVisibleUpTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Position of every node of a tree in the order it is drawn: children of
// negative local z before their parent, the others after it.
void numberInDrawingOrder(Node* node, std::map<const Node*, int>& order) {
    // Sorting a copy leaves the node's own list alone; the stable sort keeps siblings of equal z
    // in their existing order.
    std::vector<Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](Node* a, Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order);
    }
    // The map's size is the next free number. For a parent P with children A at z -1 and B at z 0,
    // A gets 0, P gets 1 and B gets 2.
    int position = int(order.size());
    order[node] = position;
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children[i], order);
    }
}

Node* rootOf(Node* node) {
    while (node->getParent()) {
        node = node->getParent();
    }
    return node;
}

// Front-most first: higher global z, then drawn later.
void sortFrontMostFirst(std::vector<EventListener*>& list, const std::vector<Node*>& nodes) {
    std::map<const Node*, int> order;
    std::set<Node*> roots;
    for (Node* n : nodes) {
        // A tree is numbered once, however many listeners sit in it. Trees met later get higher
        // numbers and so count as nearer the front.
        if (roots.insert(rootOf(n)).second) {
            numberInDrawingOrder(rootOf(n), order);
        }
    }
    std::vector<std::pair<EventListener*, Node*>> pairs;
    for (size_t i = 0; i < list.size(); ++i) {
        pairs.emplace_back(list[i], nodes[i]);
    }
    std::stable_sort(pairs.begin(), pairs.end(), [&order](const auto& a, const auto& b) {
        if (a.second->getGlobalZOrder() != b.second->getGlobalZOrder()) {
            return a.second->getGlobalZOrder() > b.second->getGlobalZOrder();
        }
        // Listeners on the same node compare equal and keep their order of registration.
        return order[a.second] > order[b.second];
    });
    for (size_t i = 0; i < pairs.size(); ++i) {
        list[i] = pairs[i].first;
    }
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    // The caller does not own the result: unless it is registered or retained, it goes when the
    // pool drains.
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    addListener(listener, priority, nullptr);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node refused");
        return;
    }
    addListener(listener, 0, node);
}

void EventDispatcher::addListener(EventListener* listener, int priority, Node* node) {
    if (!listener || listener->registered_) {
        log("EventDispatcher: %s listener refused", listener ? "an already registered" : "a null");
        return;
    }
    // This reference is given back in removeEventListener(). The node is not retained, so its
    // listeners must be removed before it is destroyed.
    listener->retain();
    listener->registered_ = true;
    listener->fixedPriority_ = priority;
    listener->node_ = node;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) {
        return;
    }
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        // A listener registered again later must not go on with a touch it held before.
        touch->claimed_ = false;
    }
    // Comes last because it may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first, since removeEventListener() erases from the list being walked. The null
    // check matters: fixed-priority listeners have a null node_ and would otherwise match.
    std::vector<EventListener*> matching;
    for (EventListener* l : listeners_) {
        if (node && l->node_ == node) {
            matching.push_back(l);
        }
    }
    for (EventListener* l : matching) {
        removeEventListener(l);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = listeners_;
    for (EventListener* l : all) {
        removeEventListener(l);
    }
}

// Asked just before a callback, not when the list is built, since an earlier callback may have
// removed, disabled or hidden the listener. Listeners without a node skip the running and
// visibility tests.
bool EventDispatcher::isAskable(const EventListener* l) {
    return l->registered_ && l->enabled_ &&
           (!l->node_ || (l->node_->isRunning() && isVisibleUpTree(l->node_)));
}

std::vector<EventListener*> EventDispatcher::sortedTouchListeners() const {
    return sortedListeners(true);
}

// The entries come back retained, and the caller must release each one. Fixed priorities 5, -1 and
// 0 plus one node listener give -1, the node listener, 0, 5.
std::vector<EventListener*> EventDispatcher::sortedListeners(bool touch) const {
    std::vector<EventListener*> before, graph, after;
    std::vector<Node*> graphNodes;
    for (EventListener* l : listeners_) {
        bool isTouch = dynamic_cast<EventListenerTouchOneByOne*>(l) != nullptr;
        if (isTouch != touch) {
            continue;
        }
        if (l->node_) {
            graph.push_back(l);
            graphNodes.push_back(l->node_);
        } else {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
        }
    }
    auto byPriority = [](EventListener* a, EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    if (graph.size() > 1) {
        sortFrontMostFirst(graph, graphNodes);
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    for (EventListener* l : before) {
        l->retain();
    }
    return before;
}

void EventDispatcher::dispatchTouchBegan(const Vec2& p) {
    dispatchTouch(kBegan, p);
}
void EventDispatcher::dispatchTouchMoved(const Vec2& p) {
    dispatchTouch(kMoved, p);
}
void EventDispatcher::dispatchTouchEnded(const Vec2& p) {
    dispatchTouch(kEnded, p);
}
void EventDispatcher::dispatchTouchCancelled(const Vec2& p) {
    dispatchTouch(kCancelled, p);
}

void EventDispatcher::dispatchTouch(int phase, const Vec2& p) {
    // The nested call still reports the old touchStart_ and leaves touchDown_ false, so it goes no
    // deeper.
    if (phase == kBegan && touchDown_) {
        dispatchTouch(kCancelled, p);  // a lost end: the old touch must not stay claimed
    }
    if (phase != kBegan && !touchDown_) {
        return;
    }
    if (phase == kBegan) {
        touchStart_ = p;
    }
    touchDown_ = phase == kBegan || phase == kMoved;
    Touch touch(kTouchId, p, touchStart_);
    std::vector<EventListener*> list = sortedTouchListeners();
    for (EventListener* l : list) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (phase == kBegan) {
            if (askBegan(listener, &touch)) {
                break;
            }
        } else {
            // Offered to the whole list, since several listeners may hold one touch if those in
            // front did not swallow it; deliver() picks out the claimed ones.
            deliver(listener, phase, &touch);
        }
    }
    for (EventListener* l : list) {
        l->release();
    }
}

bool EventDispatcher::askBegan(EventListenerTouchOneByOne* listener, Touch* touch) {
    listener->claimed_ = false;
    if (!isAskable(listener) || !listener->onTouchBegan) {
        return false;
    }
    std::function<bool(Touch*, void*)> began = listener->onTouchBegan;  // may replace itself
    bool claimed = began(touch, nullptr);
    // A listener that removed itself while answering does not hold the touch.
    listener->claimed_ = claimed && listener->registered_;
    // Claiming alone does not stop the search: without swallow_, the listeners behind are asked
    // too.
    return listener->claimed_ && listener->swallow_;
}

void EventDispatcher::deliver(EventListenerTouchOneByOne* listener, int phase, Touch* touch) {
    if (!listener->claimed_) {
        return;
    }
    if (phase != kMoved) {
        // Given up before the checks below, so a listener that is hidden when the touch ends keeps
        // no stale claim. If it is hidden only during a move, it stays claimed and hears later
        // events once it shows again.
        listener->claimed_ = false;
    }
    if (!isAskable(listener)) {
        return;
    }
    std::function<void(Touch*, void*)> callback = phase == kMoved   ? listener->onTouchMoved
                                                  : phase == kEnded ? listener->onTouchEnded
                                                                    : listener->onTouchCancelled;
    if (callback) {
        callback(touch, nullptr);
    }
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    dispatchKey(true, key);
}
void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    dispatchKey(false, key);
}

// Keys are neither claimed nor swallowed: each keyboard listener that can be asked gets the key,
// in list order.
void EventDispatcher::dispatchKey(bool pressed, KeyCode key) {
    std::vector<EventListener*> list = sortedListeners(false);
    for (EventListener* l : list) {
        // This list holds whatever is not a touch listener, so the cast must be checked;
        // dispatchTouch() can cast directly because its list was filtered by type.
        auto* listener = dynamic_cast<EventListenerKeyboard*>(l);
        if (!listener || !isAskable(listener)) {
            continue;
        }
        // A copy, so that a callback may replace itself.
        std::function<void(KeyCode, void*)> callback =
            pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            callback(key, nullptr);
        }
    }
    for (EventListener* l : list) {
        l->release();
    }
}

}  // namespace eng
