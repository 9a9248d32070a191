// Intrusive reference counting with an autorelease pool drained once per
// frame, so that objects made with create() and never attached go away.
#pragma once

namespace eng {

class Ref {
public:
    void retain();
    void release();  // deletes at zero
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    unsigned refCount_ = 1;
};

// Releases every object queued by autorelease(); the director calls it at the
// end of each frame.
void drainAutoreleasePool();

}  // namespace eng
