// Scene-graph node: ownership of children, the local transform, running
// state, update scheduling and the visit that queues drawing in order.
#include "eng/Node.h"

#include <algorithm>

#include "DirectorAccess.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/Log.h"

namespace eng {

namespace {

// Keeps a tree in which a parent holds one reference to each child and a child points back without
// owning. Geometry setters store a value and mark the transform dirty; the local matrix is rebuilt
// when next asked for. visit walks down the tree, refreshes world matrices where this node or
// something above it changed, sorts children by local z and arrival, and draws the node between
// its negative children and the others. Enter and exit calls carry the running flag down the tree,
// while cleanup drops update scheduling and event listeners.
const float kDegToRad = 3.14159265358979f / 180.0f;

// Shared by every node so that insertion order is total across reparenting.
unsigned g_nextArrival = 0;

// Visiting is bound by memory latency on big scenes: fetch a sibling's
// object a little ahead of its visit.
const size_t kPrefetchAhead = 4;

// Covers the base object and 128 bytes more in 64-byte steps, so the first members of a derived
// class are likely fetched too. A prefetch is only a hint and does not fault when it runs past the
// object.
inline void prefetchNode(const Node* node) {
    const char* p = reinterpret_cast<const char*>(node);
    for (size_t offset = 0; offset < sizeof(Node) + 128; offset += 64) {
        __builtin_prefetch(p + offset);
    }
}

// Follows parent links upward, so the cost is the depth of node, not the size of the tree.
bool isAncestorOrSelf(const Node* candidate, const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The autorelease pool releases the node once at its next drain, so a caller that wants to keep it
// must retain it or add it to a parent before then.
Node* Node::create() {
    auto* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A child can outlive this node when someone else holds a reference, so its back pointer is
    // cleared before the parent's reference is given up. Children get no onExit or cleanup here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    // Nothing may keep pointing at a node that is gone, even one that was
    // dropped without clean-up.
    if (Director* director = existingDirector()) {
        director->unscheduleUpdate(this);
        if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
            dispatcher->removeEventListenersForTarget(this);
        }
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("addChild: node already has a parent, ignored");
        return;
    }
    // The child has no parent at this point, so it can only be this node itself or the root of
    // this tree. Linking either would close a cycle, and walks along parents or children would not
    // end.
    if (isAncestorOrSelf(child, this)) {
        log("addChild: a node cannot be its own descendant, ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    // A fresh number on each attach puts a re-added child after siblings of equal z.
    child->orderOfArrival_ = g_nextArrival++;
    child->worldDirty_ = true;
    // Looking at the last child is enough while the list is sorted: after z values 0 and 2, adding
    // 2 keeps the order and adding 1 clears the flag. An unsorted list simply stays flagged.
    if (!children_.empty() && children_.back()->localZ_ > localZOrder) {
        childrenSorted_ = false;
    }
    children_.push_back(child);
    if (running_) {
        child->onEnter();
    }
}

// The child stays linked during onExit and cleanup, so both can still reach the parent. The
// reference is released last because that may destroy the child.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!child || it == children_.end()) {
        return;
    }
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit or cleanup may have changed the list; look the child up again.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // Callbacks below see an already empty list; what they add goes into the new one and is not
    // removed by this loop.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

// Searches direct children only and returns the first match in the list's current order, which a
// later sort may change.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::setPosition(const Vec2& p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

void Node::setColor(const Color3B& color) {
    color_ = color;
}

void Node::setVisible(bool visible) {
    // While hidden the subtree missed its parents' moves.
    if (visible && !visible_) {
        worldDirty_ = true;
    }
    visible_ = visible;
}

// Only flags the parent's list; the sort waits for the parent's next visit, so many z changes cost
// one sort.
void Node::setLocalZOrder(int z) {
    if (z == localZ_) {
        return;
    }
    localZ_ = z;
    if (parent_) {
        parent_->childrenSorted_ = false;
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) {
        return localTransform_;
    }
    // The x axis turns by the rotation plus the vertical skew, the y axis by
    // the rotation plus the horizontal skew; both clockwise. Without skews
    // both angles are one, and most nodes do not turn at all.
    float xDegrees = rotation_ + skewY_;
    float yDegrees = rotation_ + skewX_;
    float xSin = 0.0f, xCos = 1.0f;
    if (xDegrees != 0.0f) {
        xSin = std::sin(xDegrees * kDegToRad);
        xCos = std::cos(xDegrees * kDegToRad);
    }
    float ySin = xSin, yCos = xCos;
    if (yDegrees != xDegrees) {
        ySin = std::sin(yDegrees * kDegToRad);
        yCos = std::cos(yDegrees * kDegToRad);
    }
    AffineTransform t;
    // With rotation 90 and scale 1, a and d become about 0, b is -1 and c is 1: the point (1, 0)
    // goes to (0, -1), a clockwise quarter turn with y pointing up.
    t.a = xCos * scaleX_;
    t.b = -xSin * scaleX_;
    t.c = ySin * scaleY_;
    t.d = yCos * scaleY_;
    float ax = anchor_.x * contentSize_.width;
    float ay = anchor_.y * contentSize_.height;
    // Chosen so that the anchor point lands exactly on position_. For size 100 by 50, anchor (0.5,
    // 0.5), scale 2, no turn and position (200, 100), the origin goes to (100, 50).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    localTransform_ = t;
    transformDirty_ = false;
    return t;
}

// Recomputed through the parents instead of returning worldTransform_, which is only as fresh as
// the last visit. The node's own matrix comes first and the root's last.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// The result is in the parent's coordinates. All four corners are needed, since a turn, skew or
// negative scale can make a different one the extreme.
Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(contentSize_.width, 0)),
                       t.apply(Vec2(contentSize_.width, contentSize_.height)),
                       t.apply(Vec2(0, contentSize_.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Node::scheduleUpdate() {
    if (!updateScheduled_) {
        Director::getInstance()->scheduleUpdate(this);
    }
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) {
        return;
    }
    // Without a director there is nothing to unregister from, but the flag is still cleared.
    if (Director* director = existingDirector()) {
        director->unscheduleUpdate(this);
    }
    updateScheduled_ = false;
}

void Node::update(float) {}

void Node::onEnter() {
    running_ = true;
    // By index: a child's onEnter may add siblings.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onEnter();
    }
}

// Children leave before this node clears its flag, the reverse of onEnter, which sets the flag
// first.
void Node::onExit() {
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onExit();
    }
    running_ = false;
}

void Node::cleanup() {
    unscheduleUpdate();
    if (Director* director = existingDirector()) {
        if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
            dispatcher->removeEventListenersForTarget(this);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->cleanup();
    }
}

void Node::sortChildrenIfNeeded() {
    if (childrenSorted_) {
        return;
    }
    // Arrival numbers are unique, so the unstable sort keeps insertion order.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenSorted_ = true;
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) {
    // A hidden node skips its whole subtree and parentDirty is lost with it, which is why
    // setVisible raises worldDirty_ on showing.
    if (!visible_) {
        return;
    }
    // Passing this flag on to the children makes one moved node refresh its whole visible subtree,
    // without marking each descendant beforehand.
    bool dirty = parentDirty || worldDirty_;
    if (dirty) {
        worldTransform_ = getNodeToParentTransform().concat(parentTransform);
        worldDirty_ = false;
        ++worldVersion_;
    }
    sortChildrenIfNeeded();
    size_t i = 0;
    size_t n = children_.size();
    for (size_t k = 0; k < n && k < kPrefetchAhead; ++k) {
        prefetchNode(children_[k]);
    }
    // The list is sorted, so this loop stops at the first z of 0 or more; i carries on into the
    // second loop, which draws the rest above this node.
    for (; i < n && children_[i]->localZ_ < 0; ++i) {
        if (i + kPrefetchAhead < n) {
            prefetchNode(children_[i + kPrefetchAhead]);
        }
        children_[i]->visit(renderer, worldTransform_, dirty);
    }
    draw(renderer, worldTransform_);
    for (; i < n; ++i) {
        if (i + kPrefetchAhead < n) {
            prefetchNode(children_[i + kPrefetchAhead]);
        }
        children_[i]->visit(renderer, worldTransform_, dirty);
    }
}

void Node::draw(Renderer*, const AffineTransform&) {}

}  // namespace eng
