// UTF-8 encoding of one code point, shared by the JNI string conversion and
// the game's JSON reader.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Appends the UTF-8 bytes of the code point (up to U+10FFFF).
void appendUtf8(std::string& out, uint32_t cp);

}  // namespace eng
