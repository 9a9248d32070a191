// Handles for the delegates that the host calls back on threads of its own
// (platform/HostHandleTable.h says why handles). The owner on the main
// thread may let go of a delegate at any time, so a host call holds the
// delegate through a shared_ptr for the whole call instead of calling a bare
// pointer: what the owner lets go of meanwhile goes once the call is over,
// never under it. Nothing is locked while a delegate runs, so a delegate may
// show the next dialog or let go of itself, and the main thread never waits
// for a host thread. A delegate must therefore be owned by a shared_ptr when
// it is handed to the host; one that is not gets no handle.
#pragma once
#include <map>
#include <memory>
#include <mutex>

#include "platform/HostHandleSerial.h"

namespace tavin {

// T derives from std::enable_shared_from_this<T>.
template <class T>
class HostDelegateTable {
public:
    // The delegate's one handle for its whole life, made on first use; 0 for
    // nullptr or a delegate that no shared_ptr owns.
    int handleOf(T* delegate) {
        if (delegate == nullptr)
            return 0;
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& entry : entries_) {
            if (entry.second.delegate == delegate)
                return entry.first;
        }
        return addLocked(delegate);
    }
    // A new handle for each request, as for the answer of one dialog.
    int add(T* delegate) {
        if (delegate == nullptr)
            return 0;
        std::lock_guard<std::mutex> lock(mutex_);
        return addLocked(delegate);
    }
    // The delegate, held for the call; empty for 0, an unknown handle or a
    // delegate already let go of.
    std::shared_ptr<T> find(int handle) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(handle);
        return it == entries_.end() ? nullptr : it->second.held.lock();
    }
    // As find, and the handle is spent: an answer comes once.
    std::shared_ptr<T> take(int handle) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(handle);
        if (it == entries_.end())
            return nullptr;
        std::shared_ptr<T> delegate = it->second.held.lock();
        entries_.erase(it);
        return delegate;
    }
    // Called by a delegate that goes away: its handles are spent.
    void forget(const T* delegate) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            it = it->second.delegate == delegate ? entries_.erase(it) : std::next(it);
        }
    }

private:
    struct Entry {
        const T* delegate;      // its identity, for handleOf and forget
        std::weak_ptr<T> held;  // what a call holds it by
    };

    int addLocked(T* delegate) {
        std::weak_ptr<T> held = delegate->weak_from_this();
        if (held.expired())
            return 0;
        const int handle = HostHandleSerial::next();
        entries_[handle] = Entry{delegate, held};
        return handle;
    }

    mutable std::mutex mutex_;
    std::map<int, Entry> entries_;
};

}  // namespace tavin
