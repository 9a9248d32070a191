// A small streaming JSON writer for state dumps: nested objects and arrays
// with automatic commas, byte-safe string quoting and round-trip numbers.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(const std::string& key);

    JsonWriter& Value(bool v);
    JsonWriter& Value(int v);
    JsonWriter& Value(unsigned v);
    JsonWriter& Value(long long v);
    JsonWriter& Value(float v);  // shortest text that reads back as the same float
    JsonWriter& Value(double v);
    JsonWriter& Value(const char* v);  // null pointer writes null
    JsonWriter& Value(const std::string& v);
    JsonWriter& Null();
    // Inserts a ready JSON value as it is (an empty text writes null).
    JsonWriter& Raw(const std::string& json);

    template <typename T>
    JsonWriter& Field(const std::string& key, const T& v) {
        Key(key);
        return Value(v);
    }
    template <typename T, std::size_t N>
    JsonWriter& Field(const std::string& key, const T (&values)[N]) {
        Key(key).BeginArray();
        for (const T& v : values) Value(v);
        return EndArray();
    }

    const std::string& Text() const { return out; }

    // Quoted JSON string of arbitrary bytes: control bytes are escaped, valid
    // UTF-8 passes through, each invalid byte becomes U+FFFD.
    static std::string Quote(const std::string& bytes);
    static std::string Number(double v);  // non-finite values become null
    static std::string Number(float v);

private:
    void BeforeValue();

    std::string out;
    std::vector<bool> hasItem;  // per open container: something was written
    bool afterKey = false;
};
