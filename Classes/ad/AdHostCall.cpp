// The argument list of an adaptor's log line.
#include "ad/AdHostCall.h"

#include <cstdio>

namespace tavin {

void AdHostCall::append(std::string& text, int value) {
    append(text, std::to_string(value));
}

void AdHostCall::append(std::string& text, float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%f", double(value));
    append(text, std::string(buffer));
}

void AdHostCall::append(std::string& text, const std::string& value) {
    if (!text.empty())
        text += ", ";
    text += value;
}

}  // namespace tavin
