// The store-seed reader on any text: a good file is written whole, a bad
// one leaves the store untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "debug/StoreSeed.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogQuiet(true);
    GameManager::SetRealTimeSource([] { return 1720000000; });  // "now-N" values
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::KeyValueStore* store = eng::KeyValueStore::openAt("");
    std::string error;
    if (!ApplyStoreSeedText(text, error) && (!store->entries().empty() || error.empty()))
        std::abort();  // a refused seed wrote something, or said nothing
    return 0;
}
