// The protocol of every ad adaptor: one network and format, prepared once,
// then shown and hidden by its controller. The host knows an adaptor only by
// its handle (platform/HostHandleTable.h), never by its address.
#pragma once
#include <string>

namespace tavin {

class AdBaseAdaptor {
public:
    explicit AdBaseAdaptor(const std::string& name);
    virtual ~AdBaseAdaptor();
    virtual void prepare() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    const std::string& getName() const { return name_; }
    // The "self" int of the host calls: one handle for the adaptor's life.
    int getHostHandle();
    // The name of the live adaptor behind a handle the host gave back; false
    // when the handle is unknown or its adaptor is gone.
    static bool nameOfHostHandle(int handle, std::string& name);

private:
    std::string name_;
};

}  // namespace tavin
