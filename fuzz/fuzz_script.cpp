// The runner's script reader and its checks of the built-in commands, on
// any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RunnerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::ScriptLine> lines;
    eng::parseScript(text, lines);
    for (eng::ScriptLine& line : lines) {
        std::string error;
        if (eng::builtinArity(line.name) >= 0)
            eng::checkBuiltin(line, error);
    }
    return 0;
}
