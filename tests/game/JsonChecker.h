// The tests' view of a JSON text, through the game's own strict reader
// (debug/JsonReader.h): valid when the text is exactly one JSON value, with
// the outermost object's members and their values as compact texts.
#pragma once
#include <map>
#include <string>

#include "debug/JsonReader.h"

class JsonChecker {
public:
    explicit JsonChecker(const std::string& text) : s(text) {}
    // After Valid(): each member of the outermost object with its value's text.
    std::map<std::string, std::string> members;
    bool Valid() {
        JsonValue value;
        std::string error;
        if (!JsonValue::Parse(s, value, error))
            return false;
        for (size_t k = 0; k < value.GetKeys().size(); ++k)
            members[value.GetKeys()[k]] = value.GetItems()[k].ToText();
        return true;
    }

private:
    std::string s;  // a copy: a checker may outlive the text it was given
};
