// The strings-file parser on any bytes: comments, statements, keys and
// values, and the lookups that convert line breaks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "util/LocalizeUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogQuiet(true);
    eng::KeyValueStore::openAt("");  // the parser stores the language it loaded
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalizedResetForTest();
    LocalizedInitFromText(text);
    // Every key the text could define, looked up as the game looks them up.
    for (const std::string& statement : split(removeBlockComments(text), ";")) {
        std::vector<std::string> kv = splitKeyValue(statement);
        if (!kv.empty()) {
            LocalizedCString(kv[0].c_str());
            LocalizedString(kv[0].c_str(), "");
        }
    }
    LocalizedCString("PUSH_ATTRACTION_END");
    return 0;
}
