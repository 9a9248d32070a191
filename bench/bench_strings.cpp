// Strings-file benchmark: the comment pass and the whole parse over 1 MB
// inputs that a damaged or hostile file may hold. Prints milliseconds.
#include <chrono>
#include <cstdio>
#include <string>

#include "eng/NumberText.h"
#include "util/LocalizeUtil.h"

namespace {

// The text is built by the caller, so the clock covers only the work on it.
double Milliseconds(const std::string& text, bool parse) {
    auto start = std::chrono::steady_clock::now();
    if (parse) {
        LocalizedResetForTest();
        LocalizedInitFromText(text);
    } else {
        // The volatile store makes the result's size count as used, so the optimizer cannot drop
        // the call being timed.
        volatile size_t sink = removeBlockComments(text).size();
        (void)sink;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Appends whole pieces, so the result may run past bytes: 5-byte pieces for 1048576 give 209716
// pieces, 1048580 bytes. The piece must not be empty, or the loop would not end.
std::string Repeat(const std::string& piece, size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += piece;
    return out;
}

}  // namespace

int main() {
    const size_t kBytes = 1 << 20;
    const struct {
        const char* name;
        std::string text;
    } inputs[] = {
        {"openers /*/*/*", Repeat("/*", kBytes / 2)},
        {"empty comments /**/a", Repeat("/**/a", kBytes)},
        {"statements k=v;", Repeat("KEY_A = value;\n", kBytes)},
    };
    std::printf("%-24s %14s %12s\n", "1 MB input", "comments ms", "parse ms");
    for (const auto& in : inputs) {
        eng::printC(stdout, "%-24s %14.2f %12.2f\n", in.name, Milliseconds(in.text, false),
                    Milliseconds(in.text, true));
    }
    return 0;
}
