// The play styles. A day starts with the first session of the day; casual
// play comes back five and twelve hours later.
#include "sim/SimStyle.h"

namespace {

// Ten taps a second is a quick finger; four is someone glancing at the phone.
// clang-format off
const SimStyle kStyles[] = {
    // name    sessions starts                 length  tap  upgrades fast   longest events  leaves
    {"tapper", 1,       {0, 0, 0},             3600,   6,   99,      true,  true,   true,   false},
    {"casual", 3,       {0, 5 * 3600, 12 * 3600}, 120, 15,  1,       false, false,  false,  false},
    {"idle",   1,       {0, 0, 0},             300,    0,   99,      false, false,  false,  true},
};
// clang-format on

}  // namespace

const SimStyle* SimStyle::Find(const std::string& name) {
    for (const SimStyle& style : kStyles) {
        if (name == style.name)
            return &style;
    }
    return nullptr;
}

std::string SimStyle::Names() {
    const int n = static_cast<int>(sizeof kStyles / sizeof kStyles[0]);
    std::string names;
    for (int i = 0; i < n; ++i)
        names += (i == 0 ? "" : i == n - 1 ? " or " : ", ") + std::string(kStyles[i].name);
    return names;
}
