// Touch and keyboard listeners. Touches are single-finger: one-by-one
// listeners get began, moved, ended and cancelled. Listeners with a fixed
// priority are asked in ascending priority; scene-graph listeners after them,
// front-most node first. A listener that swallows and claims a touch (began
// returned true) keeps it to itself.
#pragma once
#include <functional>
#include <vector>

#include "eng/Ref.h"
#include "eng/Touch.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    int fixedPriority_ = 0;
    Node* node_ = nullptr;  // scene-graph priority; not retained
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    std::function<bool(Touch*, void*)> onTouchBegan;
    std::function<void(Touch*, void*)> onTouchMoved;
    std::function<void(Touch*, void*)> onTouchEnded;
    std::function<void(Touch*, void*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    bool claimed_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, void*)> onKeyPressed;
    std::function<void(KeyCode, void*)> onKeyReleased;
};

class EventDispatcher {
public:
    // Retains the listener. Priority 0 is reserved for scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Input from the platform backend or a script, in design units.
    void dispatchTouchBegan(const Vec2& p);
    void dispatchTouchMoved(const Vec2& p);
    void dispatchTouchEnded(const Vec2& p);
    void dispatchTouchCancelled(const Vec2& p);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

    ~EventDispatcher();

private:
    std::vector<EventListener*> sortedTouchListeners() const;
    void dispatchTouch(int phase, const Vec2& p);
    std::vector<EventListener*> listeners_;
    Vec2 touchStart_;
    bool touchDown_ = false;
};

}  // namespace eng
