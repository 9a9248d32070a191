// The argument list of an adaptor's log line.
#include "ad/AdHostCall.h"

#include "eng/NumberText.h"

namespace tavin {

void AdHostCall::append(std::string& text, int value) {
    append(text, std::to_string(value));
}

void AdHostCall::append(std::string& text, float value) {
    append(text, eng::formatFixed(value, 6));
}

void AdHostCall::append(std::string& text, const std::string& value) {
    if (!text.empty())
        text += ", ";
    text += value;
}

}  // namespace tavin
