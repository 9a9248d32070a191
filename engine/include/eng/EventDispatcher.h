// Touch and keyboard listeners. Touches are single-finger: one-by-one
// listeners get began, moved, ended and cancelled. Listeners are asked in
// ascending fixed priority; scene-graph listeners count as priority 0, come
// before fixed listeners of priority 0 and are ordered among themselves by
// their node's drawing order, front-most first. A listener whose began
// returns true claims the touch and gets its moved and ended; if it also
// swallows, no later listener is asked about that touch. Disabled listeners
// and those whose node (or an ancestor) is invisible or whose node is not
// running are skipped in every phase. Listeners may be added and removed
// from inside callbacks: a removed one is not called again, an added one
// waits for the next event.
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
    // Retains the listener. Priority 0 is where scene-graph listeners sit; a
    // fixed listener given 0 is asked right after them. A listener already
    // registered, or a null one, is refused with a log line.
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
    // Retained copies in asking order; the caller releases them.
    std::vector<EventListener*> sortedTouchListeners() const;
    std::vector<EventListener*> sortedListeners(bool touch) const;
    static bool isAskable(const EventListener* listener);
    void addListener(EventListener* listener, int priority, Node* node);
    void dispatchTouch(int phase, const Vec2& p);
    // True when the listener claimed the touch and swallows it.
    static bool askBegan(EventListenerTouchOneByOne* listener, Touch* touch);
    static void deliver(EventListenerTouchOneByOne* listener, int phase, Touch* touch);
    void dispatchKey(bool pressed, KeyCode key);
    std::vector<EventListener*> listeners_;
    Vec2 touchStart_;
    bool touchDown_ = false;
};

}  // namespace eng
