// Numbers as text, the same in every locale. The JVM of the Java host sets
// the process's C locale from the environment, and in a decimal-comma locale
// strtod, printf's %f, %g and %e and std::to_string(double) would read and
// write "1,5": every number the program reads or writes with a fraction goes
// through here, the engine's and the game's alike. Integers need none of
// it (strtol and %d know no locale).
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

// The whole text as one decimal number: an optional sign, digits with an
// optional point and fraction (at least one digit), an optional exponent.
// No space around it, no hexadecimal, no "inf" or "nan", nothing after; a
// number beyond the type's range (too large, or too small to tell from
// zero) is refused. out is left as it was when false.
bool parseDecimal(std::string_view text, double& out);
bool parseDecimal(std::string_view text, float& out);

// The decimal number of that form at the start of the text: its length, or
// 0 when the text starts with none (out is then left as it was).
size_t readDecimal(std::string_view text, double& out);

// One number as printf's "%.*g" and "%.*f" write it in the "C" locale.
std::string formatGeneral(double value, int precision);
std::string formatFixed(double value, int decimals);

// printf formatting as in the "C" locale, whatever the process's locale.
std::string formatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatCv(const char* fmt, va_list args);
// fprintf in the "C" locale; false when the stream reports an error.
bool printC(FILE* out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace eng
