// JsonWriter: structure, quoting and number formatting.
#include "state/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "eng/NumberText.h"

namespace {

// Length of the valid UTF-8 sequence starting at i, or 0 if it is invalid
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 is 110xxxxx, so 2. A stray continuation
    // byte such as 0x80 fits no pattern and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size())
        return 0;
    unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    static const unsigned kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum for each length catches overlong forms: C0 80 decodes to 0, below the 0x80 where
    // two-byte sequences begin.
    if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    // The escape is six characters, so with its terminator it fits in the 8 bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", c);
    out += buf;
}

// The fewest %g digits from minDigits on that read back as the same value.
template <typename T>
std::string Shortest(T v, int minDigits, int maxDigits) {
    // JSON has no spelling for infinity or NaN, and a NaN would fail the equality test below at
    // every precision.
    if (!std::isfinite(v))
        return "null";
    std::string text;
    for (int digits = minDigits; digits <= maxDigits; ++digits) {
        text = eng::formatGeneral(static_cast<double>(v), digits);
        T back{};
        if (eng::parseDecimal(text, back) && back == v)
            break;
    }
    return text;
}

}  // namespace

// Runs before each key and each value. After a key it only clears the flag, since the comma was
// settled at the key. In {"a":1,"b":2} the first Key marks the object as having an item, the value
// 1 adds no comma, and the second Key writes it.
void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!hasItem.empty()) {
        if (hasItem.back())
            out += ',';
        hasItem.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    // Pushed after BeforeValue, which has to mark the parent container, not this new one.
    hasItem.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out += '}';
    if (!hasItem.empty())
        hasItem.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    hasItem.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out += ']';
    if (!hasItem.empty())
        hasItem.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(const std::string& key) {
    BeforeValue();
    out += Quote(key);
    out += ':';
    afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::Value(bool v) {
    return Raw(v ? "true" : "false");
}
JsonWriter& JsonWriter::Value(int v) {
    return Raw(std::to_string(v));
}
JsonWriter& JsonWriter::Value(unsigned v) {
    return Raw(std::to_string(v));
}
JsonWriter& JsonWriter::Value(long long v) {
    return Raw(std::to_string(v));
}
JsonWriter& JsonWriter::Value(float v) {
    return Raw(Number(v));
}
JsonWriter& JsonWriter::Value(double v) {
    return Raw(Number(v));
}
JsonWriter& JsonWriter::Value(const char* v) {
    // A null pointer must not reach Quote, whose std::string parameter cannot be built from one.
    return v ? Raw(Quote(v)) : Null();
}
JsonWriter& JsonWriter::Value(const std::string& v) {
    return Raw(Quote(v));
}
JsonWriter& JsonWriter::Null() {
    return Raw("null");
}

JsonWriter& JsonWriter::Raw(const std::string& json) {
    BeforeValue();
    out += json.empty() ? "null" : json;
    return *this;
}

std::string JsonWriter::Quote(const std::string& bytes) {
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size();) {
        // Taken as unsigned, because where char is signed a byte from 0x80 up would be negative
        // and pass for a control byte.
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 || c == '"' || c == '\\') {
            AppendEscaped(out, c);
            ++i;
            continue;
        }
        size_t len = Utf8Length(bytes, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Skips one byte only, so reading resumes at the next possible start: C3 followed by
            // 'A' gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.append(bytes, i, len);
        i += len;
    }
    return out + '"';
}

std::string JsonWriter::Number(double v) {
    // 17 significant digits are enough to restore any double; starting at 15 keeps 0.1 as 0.1.
    return Shortest<double>(v, 15, 17);
}

std::string JsonWriter::Number(float v) {
    // Compared as a float, 0.1f needs no more than 0.1; as a double it would come out as
    // 0.10000000149011612.
    return Shortest<float>(v, 6, 9);
}
