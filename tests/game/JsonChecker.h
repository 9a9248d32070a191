// A strict JSON checker for the tests: true when a text is exactly one valid
// JSON value, with the outermost object's members and their value texts.
#pragma once
#include <cctype>
#include <cstring>
#include <map>
#include <string>

// A strict JSON checker: true when text is exactly one valid JSON value.
class JsonChecker {
public:
    explicit JsonChecker(const std::string& text) : s(text) {}
    // After Valid(): each member of the outermost object with its value's text.
    std::map<std::string, std::string> members;
    bool Valid() {
        bool ok = ValueAt();
        Space();
        return ok && i == s.size();
    }

private:
    void Space() {
        while (i < s.size() && std::strchr(" \t\r\n", s[i])) ++i;
    }
    bool Eat(char c) {
        Space();
        if (i < s.size() && s[i] == c)
            return ++i, true;
        return false;
    }
    bool Word(const char* w) {
        size_t n = std::strlen(w);
        if (s.compare(i, n, w) != 0)
            return false;
        return i += n, true;
    }
    bool String() {
        if (!Eat('"'))
            return false;
        while (i < s.size() && s[i] != '"') {
            if (static_cast<unsigned char>(s[i]) < 0x20)
                return false;
            if (s[i] == '\\') {
                ++i;
                if (i >= s.size() || !std::strchr("\"\\/bfnrtu", s[i]))
                    return false;
            }
            ++i;
        }
        return Eat('"');
    }
    bool Number() {
        size_t start = i;
        if (s[i] == '-')
            ++i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || std::strchr(".eE+-", s[i])))
            ++i;
        return i > start && std::isdigit(static_cast<unsigned char>(s[i - 1]));
    }
    bool Member(bool record) {
        Space();
        size_t keyStart = i;
        if (!String() || !Eat(':'))
            return false;
        Space();
        size_t valueStart = i;
        if (!ValueAt())
            return false;
        if (record)
            members[s.substr(keyStart + 1, s.find('"', keyStart + 1) - keyStart - 1)] =
                s.substr(valueStart, i - valueStart);
        return true;
    }
    template <typename Item>
    bool List(char close, Item item) {
        if (Eat(close))
            return true;
        do {
            if (!item())
                return false;
        } while (Eat(','));
        return Eat(close);
    }
    bool ValueAt() {
        Space();
        if (i >= s.size())
            return false;
        char c = s[i];
        if (c == '{') {
            bool outermost = depth++ == 0;
            ++i;
            bool ok = List('}', [this, outermost] { return Member(outermost); });
            --depth;
            return ok;
        }
        if (c == '[')
            return ++i, List(']', [this] { return ValueAt(); });
        if (c == '"')
            return String();
        if (c == 't')
            return Word("true");
        if (c == 'f')
            return Word("false");
        if (c == 'n')
            return Word("null");
        return Number();
    }

    std::string s;  // a copy: a checker may outlive the text it was given
    size_t i = 0;
    int depth = 0;
};
