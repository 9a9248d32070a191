// Scene-graph node: transform, colour, visibility, children and per-frame
// update. Children are kept by reference count; the graph owns attached nodes.
#pragma once
#include <string>
#include <vector>

#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

class Renderer;

class Node : public Ref {
public:
    static Node* create();

    // Children. addChild retains; removal releases. Drawing order among
    // siblings is local z, then order of insertion.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();  // with clean-up
    void removeFromParentAndCleanup(bool cleanup);
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Geometry. Positions are in the parent's space, origin bottom left.
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);  // fractions of the content size
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);  // clockwise
    float getRotation() const { return rotation_; }
    // Rotational skews, clockwise degrees added to the rotation of one axis
    // only. The horizontal skew turns the node's vertical edges (the picture
    // leans sideways); the vertical skew turns its horizontal edges, so that
    // turning it through 180 degrees mirrors the picture, like a card seen
    // from behind. Both equal to r draw the same as a rotation by r.
    virtual void setSkewX(float degrees);  // horizontal skew
    virtual void setSkewY(float degrees);  // vertical skew
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Appearance. Opacity and colour apply to this node only (no cascade).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Ordering. Global z decides the drawing order across the whole scene;
    // equal values keep the order in which nodes were visited.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // Transforms between this node's space and the parent's and world's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Rect getBoundingBox() const;  // in the parent's space

    // Per-frame update: update(dt) runs once a frame while scheduled and the
    // node is part of the running scene.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt);

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's update and removes its event listeners (removal with clean-up).
    virtual void cleanup();

    // Rendering: visit() walks children in drawing order and calls draw().
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty);
    virtual void draw(Renderer* renderer, const AffineTransform& transform);

    virtual bool init() { return true; }

protected:
    friend class Director;  // keeps updateScheduled_ in step with its registry
    Node();
    ~Node() override;
    void sortChildrenIfNeeded();
    void markTransformDirty() {
        transformDirty_ = true;
        worldDirty_ = true;
    }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    int localZ_ = 0;
    float globalZ_ = 0.0f;
    unsigned orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;
    bool childrenSorted_ = true;
    bool updateScheduled_ = false;
    bool running_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform localTransform_;
    AffineTransform worldTransform_;  // as of the last visit
    bool worldDirty_ = true;          // worldTransform_ must be recomputed at the next visit
    unsigned worldVersion_ = 0;       // counts recomputations of worldTransform_
};

}  // namespace eng
