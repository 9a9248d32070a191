// The state dump read as JSON, for the tests that look at values in it:
// parsed once by the strict reader, then each value found by a path of
// member names and array indexes ("omoides.0.bounces"), so a test says
// which field it means and the dump's member order or spacing cannot fool it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "debug/JsonReader.h"
#include "state/StateDump.h"

class DumpedState {
public:
    // The game's dump at this moment.
    DumpedState() : DumpedState(DumpStateJson()) {}
    // Any JSON text; one that does not parse fails the test.
    explicit DumpedState(const std::string& text) {
        std::string error;
        EXPECT_TRUE(JsonValue::Parse(text, root, error)) << error << " in " << text.substr(0, 300);
    }

    // The value at the path; null when a step of it is missing.
    const JsonValue* At(const std::string& path) const {
        const JsonValue* v = &root;
        for (size_t start = 0; v && start <= path.size();) {
            size_t dot = path.find('.', start);
            v = Step(*v, path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        return v;
    }
    // The compact text of the value, "(missing)" when there is none.
    std::string Text(const std::string& path) const {
        const JsonValue* v = At(path);
        return v ? v->ToText() : "(missing)";
    }
    // The number at the path; NaN, equal to nothing, when there is none.
    double Number(const std::string& path) const { return Num(At(path)); }
    // There and not null.
    bool Has(const std::string& path) const {
        const JsonValue* v = At(path);
        return v && !v->IsNull();
    }
    // The items of the array at the path; 0 when it is missing.
    size_t Count(const std::string& path) const {
        const JsonValue* v = At(path);
        return v && v->GetType() == JsonValue::ARRAY ? v->GetItems().size() : 0;
    }

private:
    static double Num(const JsonValue* v) {
        return v && v->GetType() == JsonValue::NUMBER ? v->GetNumber() : NAN;
    }

    static const JsonValue* Step(const JsonValue& v, const std::string& name) {
        if (v.GetType() != JsonValue::ARRAY)
            return v.Find(name);
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
            return nullptr;
        size_t i = std::stoul(name);
        return i < v.GetItems().size() ? &v.GetItems()[i] : nullptr;
    }

    JsonValue root;
};
