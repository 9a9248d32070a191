// Handles that stand for native objects in the host's int arguments. A Java
// int cannot hold a 64-bit address, and an address that comes back from the
// host must never be called blindly, so the host only ever sees a serial
// number, and a table gives the object back while it lives. The host calls
// back on threads of its own, so each table is locked. An object is only
// ever reached under the lock (visit), never as a bare pointer that another
// thread may delete meanwhile; the delegates that the host calls back, whose
// calls must run unlocked, are in platform/HostDelegateTable.h.
#pragma once
#include <map>
#include <mutex>

#include "platform/HostHandleSerial.h"

namespace tavin {

template <class T>
class HostHandleTable {
public:
    // A new handle for object; 0 for none.
    int add(T* object) {
        if (object == nullptr)
            return 0;
        int handle = HostHandleSerial::next();
        std::lock_guard<std::mutex> lock(mutex_);
        objects_[handle] = object;
        return handle;
    }
    // The object's one handle for its whole life, made on first use.
    int handleOf(T* object) {
        if (object == nullptr)
            return 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& entry : objects_) {
                if (entry.second == object)
                    return entry.first;
            }
        }
        return add(object);
    }
    // Runs f(object) under the lock when the handle is known, so the object
    // cannot go away meanwhile; f must not touch the table.
    template <class F>
    bool visit(int handle, F f) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(handle);
        if (it == objects_.end())
            return false;
        f(*it->second);
        return true;
    }
    // Called by an object that goes away, so a late host call finds nothing.
    void forget(const T* object) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = objects_.begin(); it != objects_.end();) {
            it = it->second == object ? objects_.erase(it) : std::next(it);
        }
    }

private:
    mutable std::mutex mutex_;
    std::map<int, T*> objects_;
};

}  // namespace tavin
