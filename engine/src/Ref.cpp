// Reference counting and the per-frame autorelease pool.
#include "eng/Ref.h"

#include <cassert>
#include <vector>

namespace eng {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() {
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    pool().push_back(this);
    return this;
}

void drainAutoreleasePool() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(pool());
    for (Ref* r : objects) {
        r->release();
    }
}

}  // namespace eng
