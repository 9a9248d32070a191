// A JSON text read into a tree, for the debugging seams that check the state
// dump: strict syntax (one value, no trailing commas, no NaN), numbers as
// doubles, objects in their order.
#pragma once
#include <string>
#include <vector>

class JsonValue {
public:
    enum Type { NUL, BOOL, NUMBER, STRING, ARRAY, OBJECT };

    // The whole text as one value; false with the byte offset and what was
    // wrong there in error.
    static bool Parse(const std::string& text, JsonValue& out, std::string& error);

    Type GetType() const { return type; }
    bool IsNull() const { return type == NUL; }
    bool GetBool() const { return boolean; }
    double GetNumber() const { return number; }
    const std::string& GetString() const { return text; }
    // Array items, or the values of an object's members.
    const std::vector<JsonValue>& GetItems() const { return items; }
    const std::vector<std::string>& GetKeys() const { return keys; }
    // The member's value; null (not a NUL value) when there is none.
    const JsonValue* Find(const std::string& key) const;
    // Find through a path of member names ("mainScene.iconManager.window").
    const JsonValue* FindPath(const std::string& path) const;
    // The number at the path, or fallback when it is missing or not a number.
    double NumberAt(const std::string& path, double fallback) const;
    // Compact JSON text of this value (the same text for equal values).
    std::string ToText() const;

private:
    friend class JsonParser;
    Type type = NUL;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::string> keys;  // an object's keys, one per item
};
