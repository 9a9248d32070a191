// Locale-free number text: from_chars and to_chars for one number, and
// printf under a thread-local "C" locale (uselocale) for whole lines, so that
// every byte is what printf writes in the "C" locale.
#include "eng/NumberText.h"

#include <locale.h>

#include <charconv>
#include <system_error>
#include <vector>

namespace eng {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t skipDigits(std::string_view s, size_t i, size_t& count) {
    size_t start = i;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
    }
    count += i - start;
    return i;
}

size_t skipSign(std::string_view s, size_t i) {
    return i < s.size() && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

// Where the decimal number that starts the text ends; 0 when there is none.
// An 'e' without exponent digits is not part of the number.
size_t decimalLength(std::string_view s) {
    size_t digits = 0;
    size_t i = skipDigits(s, skipSign(s, 0), digits);
    if (i < s.size() && s[i] == '.') {
        i = skipDigits(s, i + 1, digits);
    }
    if (digits == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t exponentDigits = 0;
        size_t end = skipDigits(s, skipSign(s, i + 1), exponentDigits);
        return exponentDigits == 0 ? i : end;
    }
    return i;
}

// from_chars takes no '+'; it reads the rest of this form as strtod does in
// the "C" locale, and reports a value out of the type's range.
template <typename T>
size_t readAs(std::string_view text, T& out) {
    size_t length = decimalLength(text);
    if (length == 0) {
        return 0;
    }
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + length;
    T value{};
    std::from_chars_result r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last) {
        return 0;
    }
    out = value;
    return length;
}

std::string toChars(double value, std::chars_format format, int precision) {
    // Enough for any double in fixed notation with a few hundred decimals.
    std::vector<char> text(static_cast<size_t>(precision > 0 ? precision : 0) + 340);
    std::to_chars_result r = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    return std::string(text.data(), r.ec == std::errc() ? r.ptr : text.data());
}

// The calling thread formats in the "C" locale until the scope ends; other
// threads keep theirs.
class CLocaleScope {
public:
    CLocaleScope() : previous_(cLocale() ? uselocale(cLocale()) : nullptr) {}
    ~CLocaleScope() {
        if (previous_) {
            uselocale(previous_);
        }
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

template <typename T>
bool parseWhole(std::string_view text, T& out) {
    T value{};
    if (text.empty() || readAs(text, value) != text.size()) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool parseDecimal(std::string_view text, double& out) {
    return parseWhole(text, out);
}

bool parseDecimal(std::string_view text, float& out) {
    return parseWhole(text, out);
}

size_t readDecimal(std::string_view text, double& out) {
    return readAs(text, out);
}

std::string formatGeneral(double value, int precision) {
    return toChars(value, std::chars_format::general, precision);
}

std::string formatFixed(double value, int decimals) {
    return toChars(value, std::chars_format::fixed, decimals);
}

std::string formatCv(const char* fmt, va_list args) {
    CLocaleScope scope;
    char small[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) {
        return fmt;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        return std::string(small, static_cast<size_t>(n));
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

std::string formatC(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = formatCv(fmt, args);
    va_end(args);
    return text;
}

bool printC(FILE* out, const char* fmt, ...) {
    CLocaleScope scope;
    va_list args;
    va_start(args, fmt);
    int n = std::vfprintf(out, fmt, args);
    va_end(args);
    return n >= 0;
}

}  // namespace eng
