// JsonValue: a recursive-descent reader of RFC 8259 JSON, and the compact
// writer its comparisons use.
#include "debug/JsonReader.h"

#include <cstdio>
#include <cstring>

#include "eng/NumberText.h"
#include "eng/Utf8.h"

namespace {

// The outermost value has depth 0, so values at depths 0 to 64 are read and one at 65 is refused.
const int kMaxDepth = 64;  // deeper nesting is refused rather than risk the stack

void WriteString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

}  // namespace

// One pass over the text with a single cursor, i, which the methods move forward as they accept
// input. Each returns false on failure, and the callers hand that up with i left where reading
// stopped, which becomes the error's offset.
class JsonParser {
public:
    explicit JsonParser(const std::string& text) : s(text) {}

    // For "1 2" Value succeeds at the 1, Space stops at byte 2 and the size is 3: no reason was
    // recorded, so the error speaks of text after the value.
    bool Document(JsonValue& out, std::string& error) {
        bool ok = Value(out, 0) && (Space(), i == s.size());
        if (!ok)
            error = "at byte " + std::to_string(i) + ": " + (why.empty() ? "text after the value" : why);
        return ok;
    }

private:
    // The first reason wins: callers up the chain may call Fail with a vaguer one, such as Escape
    // after Hex4.
    bool Fail(const char* reason) {
        if (why.empty())
            why = reason;
        return false;
    }
    // strchr also finds the terminating NUL of its list, so without the last test a NUL byte in
    // the text would pass as a space.
    void Space() {
        while (i < s.size() && std::strchr(" \t\r\n", s[i]) && s[i] != '\0') ++i;
    }
    bool Eat(char c) {
        Space();
        if (i < s.size() && s[i] == c)
            return ++i, true;
        return false;
    }
    // Compares a prefix only; in "nullx" the x is left for the caller, which finds no comma,
    // bracket or end there.
    bool Word(const char* w) {
        size_t n = std::strlen(w);
        if (s.compare(i, n, w) != 0)
            return Fail("unknown word");
        return i += n, true;
    }

    // The first byte decides the kind. The type is set before the contents are read, so a failed
    // parse can leave a partly filled value.
    bool Value(JsonValue& v, int depth) {
        if (depth > kMaxDepth)
            return Fail("nested too deep");
        Space();
        if (i >= s.size())
            return Fail("a value is missing");
        switch (s[i]) {
        case '{': return Object(v, depth);
        case '[': return Array(v, depth);
        case '"': return v.type = JsonValue::STRING, String(v.text);
        case 't': return v.type = JsonValue::BOOL, v.boolean = true, Word("true");
        case 'f': return v.type = JsonValue::BOOL, v.boolean = false, Word("false");
        case 'n': return v.type = JsonValue::NUL, Word("null");
        default: return Number(v);
        }
    }

    // Entered with i on the brace. Keys and items grow together, which Find and ToText rely on; a
    // repeated key is stored again, not merged. After a comma a name must follow, so {"a":1,}
    // fails.
    bool Object(JsonValue& v, int depth) {
        v.type = JsonValue::OBJECT;
        ++i;
        if (Eat('}'))
            return true;
        do {
            std::string key;
            Space();
            // String steps over its first byte unchecked, so the quote must be tested before the
            // call.
            if (i >= s.size() || s[i] != '"' || !String(key))
                return Fail("a member name is missing");
            if (!Eat(':'))
                return Fail("':' is missing");
            v.keys.push_back(key);
            v.items.emplace_back();
            if (!Value(v.items.back(), depth + 1))
                return false;
        } while (Eat(','));
        return Eat('}') || Fail("'}' is missing");
    }

    bool Array(JsonValue& v, int depth) {
        v.type = JsonValue::ARRAY;
        ++i;
        if (Eat(']'))
            return true;
        do {
            v.items.emplace_back();
            // The reference to the last item stays valid through the recursion, which grows only
            // that item's own vectors.
            if (!Value(v.items.back(), depth + 1))
                return false;
        } while (Eat(','));
        return Eat(']') || Fail("']' is missing");
    }

    // The length is checked once, so the four reads need no test. Setting bit 0x20 folds A-F to
    // a-f: "00e9" runs through 0, 0, 14 and 14 * 16 + 9 = 233.
    bool Hex4(unsigned& code) {
        if (i + 4 > s.size())
            return Fail("a short \\u escape");
        code = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            int d = c >= '0' && c <= '9'                     ? c - '0'
                    : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                             : -1;
            if (d < 0)
                return Fail("a bad \\u escape");
            code = code * 16 + static_cast<unsigned>(d);
        }
        return true;
    }

    bool Escape(std::string& out) {
        static const char kFrom[] = "\"\\/bfnrt";
        static const char kTo[] = "\"\\/\b\f\n\r\t";
        char c = s[i++];
        // A character's position in kFrom picks its replacement in kTo, so the two must stay in
        // step. strchr would match a NUL byte at the terminator, hence the second test.
        if (const char* at = std::strchr(kFrom, c); at && c != '\0') {
            out += kTo[at - kFrom];
            return true;
        }
        unsigned code = 0;
        if (c != 'u' || !Hex4(code))
            return Fail("a bad escape");
        // A high surrogate must pair with a low one.
        if (code >= 0xD800 && code < 0xDC00) {
            unsigned low = 0;
            if (s.compare(i, 2, "\\u") != 0 || (i += 2, !Hex4(low)) || low < 0xDC00 || low >= 0xE000)
                return Fail("an unpaired surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            return Fail("an unpaired surrogate");
        }
        eng::appendUtf8(out, code);
        return true;
    }

    // Appends to out without clearing it, so callers pass an empty string. The bytes between
    // escapes are not checked as UTF-8.
    bool String(std::string& out) {
        ++i;
        while (i < s.size() && s[i] != '"') {
            if (static_cast<unsigned char>(s[i]) < 0x20)
                return Fail("a control character in a string");
            if (s[i] == '\\') {
                ++i;
                if (i >= s.size() || !Escape(out))
                    return Fail("a bad escape");
            } else {
                out += s[i++];
            }
        }
        if (i >= s.size())
            return Fail("an unterminated string");
        ++i;
        return true;
    }

    size_t Digits() {
        size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    }

    // Also the landing place for any byte Value does not know, which ends as "not a value". The
    // grammar is checked here first; the conversion then gets exactly the bytes from start to i.
    bool Number(JsonValue& v) {
        size_t start = i;
        if (s[i] == '-')
            ++i;
        size_t lead = i;
        // "0" and "-0" pass, but "01" has two digits after lead and is refused.
        if (Digits() == 0 || (s[lead] == '0' && i - lead > 1))
            return Fail("not a value");
        if (i < s.size() && s[i] == '.' && (++i, Digits() == 0))
            return Fail("a bad fraction");
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-'))
                ++i;
            if (Digits() == 0)
                return Fail("a bad exponent");
        }
        v.type = JsonValue::NUMBER;
        return eng::parseDecimal(std::string_view(s).substr(start, i - start), v.number) ||
               Fail("a number out of range");
    }

    // A reference, so the text must outlive the parser.
    const std::string& s;
    size_t i = 0;
    std::string why;
};

// Clearing out first lets a caller reuse a value, since parsing appends to its vectors and string.
bool JsonValue::Parse(const std::string& text, JsonValue& out, std::string& error) {
    out = JsonValue();
    return JsonParser(text).Document(out, error);
}

// With a repeated key the first member wins. Arrays and scalars have no keys, so they give null.
// The pointer is into this tree and lasts no longer than it.
const JsonValue* JsonValue::Find(const std::string& key) const {
    for (size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] == key)
            return &items[k];
    }
    return nullptr;
}

// "a.b" looks up "a", moves start to 2 and looks up "b" in the result; a missing step ends the
// loop with null. An empty path looks for a member named "", and a name with a dot in it cannot be
// reached.
const JsonValue* JsonValue::FindPath(const std::string& path) const {
    const JsonValue* v = this;
    for (size_t start = 0; v && start <= path.size();) {
        size_t dot = path.find('.', start);
        v = v->Find(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            return v;
        start = dot + 1;
    }
    return v;
}

double JsonValue::NumberAt(const std::string& path, double fallback) const {
    const JsonValue* v = FindPath(path);
    return v && v->type == NUMBER ? v->number : fallback;
}

// 17 significant digits are enough to tell any two different doubles apart. Members are written in
// stored order, so objects that differ only in that order give different texts.
std::string JsonValue::ToText() const {
    std::string out;
    switch (type) {
    case NUL: return "null";
    case BOOL: return boolean ? "true" : "false";
    case STRING: WriteString(out, text); return out;
    case NUMBER: return eng::formatGeneral(number, 17);
    default: break;
    }
    out += type == ARRAY ? '[' : '{';
    for (size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            out += ',';
        if (type == OBJECT) {
            WriteString(out, keys[k]);
            out += ':';
        }
        out += items[k].ToText();
    }
    out += type == ARRAY ? ']' : '}';
    return out;
}
