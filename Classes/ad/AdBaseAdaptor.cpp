// The adaptors' handle table.
#include "ad/AdBaseAdaptor.h"

#include "platform/HostHandleTable.h"

namespace tavin {

namespace {
// Never destroyed, so an adaptor with static lifetime can still forget itself at exit.
HostHandleTable<AdBaseAdaptor>& Adaptors() {
    static auto* table = new HostHandleTable<AdBaseAdaptor>();
    return *table;
}
}  // namespace

AdBaseAdaptor::AdBaseAdaptor(const std::string& name) : name_(name) {}

AdBaseAdaptor::~AdBaseAdaptor() {
    Adaptors().forget(this);
}

int AdBaseAdaptor::getHostHandle() {
    return Adaptors().handleOf(this);
}

bool AdBaseAdaptor::nameOfHostHandle(int handle, std::string& name) {
    return Adaptors().visit(handle, [&name](const AdBaseAdaptor& adaptor) { name = adaptor.name_; });
}

}  // namespace tavin
