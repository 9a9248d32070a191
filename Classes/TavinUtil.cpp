// tavin::Util: the stored language.
#include "TavinUtil.h"

#include <cstring>

#include "LocalizeUtil.h"
#include "eng/KeyValueStore.h"

namespace tavin {

void Util::saveLocalize() {
    static const char* const kCodes[] = {"CN", "TW", "KR", "US"};
    const char* code = LocalizedCString("LOCALIZE");
    int type = JP;
    // kCodes must keep the enum's order, since index + 1 is the stored value: "KR" at index 2
    // gives 3. An unlisted code stays JP.
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(code, kCodes[i]) == 0) {
            type = i + 1;
            break;
        }
    }
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("LocalizeType", type);
    store->flush();
}

// JP is also 0, so a stored JP and a missing value look the same.
int Util::getLoacalize() {
    return eng::KeyValueStore::getInstance()->getIntegerForKey("LocalizeType");
}

}  // namespace tavin
