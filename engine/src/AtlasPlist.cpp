// Plist atlas reading: the plist value syntax (dict, string, integer, real,
// true, false, array) and the brace strings "{x,y}" and "{{x,y},{w,h}}".
#include "AtlasPlist.h"

#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "eng/NumberText.h"

namespace eng {

namespace {

// Steps over text and other non-element siblings. Returns an empty node once the siblings run out,
// and an empty node passed in stays empty.
pugi::xml_node nextElement(pugi::xml_node node) {
    do {
        node = node.next_sibling();
    } while (node && node.type() != pugi::node_element);
    return node;
}

// The value that follows <key>key</key> in a dict, or an empty node.
pugi::xml_node dictValue(pugi::xml_node dict, const char* key) {
    // A plist dict is a flat run of key and value siblings, so the value is found by position
    // after its key. The first match wins when a key is repeated. An empty dict has no children
    // and gives an empty node, which lets callers chain lookups without testing each step.
    for (pugi::xml_node child : dict.children("key")) {
        if (std::strcmp(child.child_value(), key) == 0) {
            return nextElement(child);
        }
    }
    return {};
}

// Strict reading of "{...}" strings: every character must be accounted for.
class BraceReader {
public:
    // Only the pointer is kept, so the text must outlive the reader.
    explicit BraceReader(const char* text) : p_(text) {}
    // A length of 0 from readDecimal means no number was read. Magnitudes above 1e7 are refused as
    // well, and in both cases out keeps its value.
    bool number(float& out) {
        skipSpace();
        double v = 0.0;
        size_t length = readDecimal(p_, v);
        if (length == 0 || std::fabs(v) > 1e7) {
            return false;
        }
        out = float(v);
        p_ += length;
        return true;
    }
    bool expect(char c) {
        skipSpace();
        if (*p_ != c) {
            return false;
        }
        ++p_;
        return true;
    }
    // Stops at the first mismatch, so a may already be written when the result is false: "{3,x}"
    // leaves a at 3.
    bool pair(float& a, float& b) {
        return expect('{') && number(a) && expect(',') && number(b) && expect('}');
    }
    bool atEnd() {
        skipSpace();
        return *p_ == '\0';
    }

private:
    void skipSpace() {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r') {
            ++p_;
        }
    }
    const char* p_;
};

// The atEnd() test refuses trailing text, so "{1,2}" and " { 1 , 2 } " pass but "{1,2}3" does not.
bool readPair(pugi::xml_node value, float& a, float& b) {
    if (std::strcmp(value.name(), "string") != 0) {
        return false;
    }
    BraceReader r(value.child_value());
    return r.pair(a, b) && r.atEnd();
}

bool readRect(pugi::xml_node value, Rect& rect) {
    if (std::strcmp(value.name(), "string") != 0) {
        return false;
    }
    BraceReader r(value.child_value());
    // Parsed into a local so that a half-read string leaves the caller's rect alone.
    // "{{2,4},{30,10}}" gives origin (2,4) and size 30 x 10.
    Rect out;
    bool ok = r.expect('{') && r.pair(out.origin.x, out.origin.y) && r.expect(',') &&
              r.pair(out.size.width, out.size.height) && r.expect('}') && r.atEnd();
    if (ok) {
        rect = out;
    }
    return ok;
}

// Takes a bare number without braces. A string element is accepted too, so 12 reads the same
// whether it is tagged integer, real or string.
bool readNumber(pugi::xml_node value, float& out) {
    const char* kind = value.name();
    if (std::strcmp(kind, "integer") != 0 && std::strcmp(kind, "real") != 0 &&
        std::strcmp(kind, "string") != 0) {
        return false;
    }
    BraceReader r(value.child_value());
    return r.number(out) && r.atEnd();
}

// A plist boolean is carried by the element's name, not by its text.
bool readBool(pugi::xml_node value, bool& out) {
    if (std::strcmp(value.name(), "true") == 0 || std::strcmp(value.name(), "false") == 0) {
        out = value.name()[0] == 't';
        return true;
    }
    return false;
}

}  // namespace

// Reads one frame dict; on a problem fills why and leaves the frame unused.
struct AtlasPlistReader {
    pugi::xml_node dict;
    // Empty as long as nothing has failed; check() and sane() use it as their result.
    std::string why;

    bool number(const char* key, float& out, bool required) { return field(key, required, readNumber, out); }
    bool pair(const char* key, float& a, float& b, bool required) {
        pugi::xml_node v = dictValue(dict, key);
        // An absent value counts as readable here, so check() complains about it only when the key
        // is required. An optional key that is missing leaves the outputs at their defaults.
        return check(key, v, required, !v || readPair(v, a, b));
    }
    bool rect(const char* key, Rect& out, bool required) { return field(key, required, readRect, out); }
    bool flag(const char* key, bool& out) { return field(key, false, readBool, out); }

    template <typename T>
    bool field(const char* key, bool required, bool (*read)(pugi::xml_node, T&), T& out) {
        pugi::xml_node v = dictValue(dict, key);
        return check(key, v, required, !v || read(v, out));
    }
    // Once why is set, later checks on the same reader also return false. The && chains in the
    // format methods stop at the first failure, so why names that key.
    bool check(const char* key, pugi::xml_node v, bool required, bool readable) {
        if (!v && required) {
            why = std::string("missing '") + key + "'";
        } else if (!readable) {
            why = std::string("bad '") + key + "' value '" + v.child_value() + "'";
        }
        return why.empty();
    }

    // This format reads no rotation key, so rotated stays false.
    bool format0(AtlasFrame& f) {
        Rect& r = f.rect;
        Size& o = f.originalSize;
        bool ok = number("x", r.origin.x, true) && number("y", r.origin.y, true) &&
                  number("width", r.size.width, true) && number("height", r.size.height, true) &&
                  number("offsetX", f.offset.x, false) && number("offsetY", f.offset.y, false) &&
                  number("originalWidth", o.width, false) && number("originalHeight", o.height, false);
        // Some exporters write the original size negated.
        o = Size(std::fabs(o.width), std::fabs(o.height));
        return ok;
    }
    bool format12(AtlasFrame& f) {
        Size& o = f.originalSize;
        return rect("frame", f.rect, true) && pair("offset", f.offset.x, f.offset.y, false) &&
               flag("rotated", f.rotated) && pair("sourceSize", o.width, o.height, false);
    }
    bool format3(AtlasFrame& f, std::vector<std::string>& aliases) {
        Size& o = f.originalSize;
        Size& s = f.rect.size;
        // The order matters: spriteSize writes the same size as textureRect and must come second
        // to override it. With textureRect "{{0,0},{10,30}}" and spriteSize "{30,10}" the frame
        // ends up 30 x 10; without spriteSize it stays 10 x 30.
        bool ok = rect("textureRect", f.rect, true) && pair("spriteSize", s.width, s.height, false) &&
                  pair("spriteOffset", f.offset.x, f.offset.y, false) && flag("textureRotated", f.rotated) &&
                  pair("spriteSourceSize", o.width, o.height, false);
        pugi::xml_node list = dictValue(dict, "aliases");
        for (pugi::xml_node alias : list.children("string")) {
            aliases.push_back(alias.child_value());
        }
        return ok;
    }
    // Offsets may be negative and zero sizes pass. It runs after the format method, so format 0's
    // negated original sizes are already positive by then.
    bool sane(const AtlasFrame& f) {
        if (f.rect.origin.x < 0 || f.rect.origin.y < 0 || f.rect.size.width < 0 || f.rect.size.height < 0) {
            why = "negative rectangle";
        } else if (f.originalSize.width < 0 || f.originalSize.height < 0) {
            why = "negative original size";
        }
        return why.empty();
    }

    static void readFrames(AtlasPlist& out, pugi::xml_node frames, int format);
};

void AtlasPlistReader::readFrames(AtlasPlist& out, pugi::xml_node frames, int format) {
    for (pugi::xml_node key : frames.children("key")) {
        // A fresh reader for each frame keeps one frame's error from failing the next. A key with
        // no value, or followed directly by another key, fails the dictionary test below.
        AtlasPlistReader reader{nextElement(key), {}};
        AtlasFrame f;
        f.name = key.child_value();
        std::vector<std::string> aliases;
        bool ok = false;
        if (std::strcmp(reader.dict.name(), "dict") != 0) {
            reader.why = "not a dictionary";
        } else if (format == 0) {
            ok = reader.format0(f);
        } else if (format == 3) {
            ok = reader.format3(f, aliases);
        } else {
            // Formats 1 and 2; parse() has already refused anything outside 0 to 3.
            ok = reader.format12(f);
        }
        if (!ok || !reader.sane(f)) {
            // A bad frame is counted and skipped along with its aliases, and the loop goes on with
            // the rest.
            ++out.badFrames_;
            out.note("frame '" + f.name + "': " + reader.why);
            continue;
        }
        // Applies when the size is missing or given as zero by zero; if just one side is zero, the
        // values are kept.
        if (f.originalSize.width == 0 && f.originalSize.height == 0) {
            f.originalSize = f.rect.size;  // untrimmed
        }
        out.frames_.push_back(f);
        // Aliases are full copies that differ in name only. The frame itself must be pushed first,
        // because f.name is overwritten here.
        for (const std::string& alias : aliases) {
            f.name = alias;
            out.frames_.push_back(f);
        }
    }
}

// Keeps the first problem only; badFrames_ still counts each bad frame.
void AtlasPlist::note(const std::string& problem) {
    if (problem_.empty()) {
        problem_ = problem;
    }
}

AtlasPlist AtlasPlist::parse(const std::string& xml) {
    AtlasPlist out;
    // The nodes and their text belong to doc, so whatever the result needs is copied into strings
    // before it goes out of scope.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        out.note(std::string("not XML (") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset) + ")");
        return out;
    }
    // Missing elements give empty nodes, so XML that is not a plist ends at the 'frames' test
    // below.
    pugi::xml_node top = doc.child("plist").child("dict");
    pugi::xml_node frames = dictValue(top, "frames");
    if (std::strcmp(frames.name(), "dict") != 0) {
        out.note("no 'frames' dictionary");
        return out;
    }
    pugi::xml_node meta = dictValue(top, "metadata");
    // Stays 0 when the metadata or its format key is absent, so such a plist is read as format 0.
    // A fraction such as 2.5 is refused.
    float format = 0;
    pugi::xml_node formatValue = dictValue(meta, "format");
    if (formatValue &&
        (!readNumber(formatValue, format) || format < 0 || format > 3 || format != std::floor(format))) {
        out.note(std::string("unsupported format '") + formatValue.child_value() + "'");
        return out;
    }
    pugi::xml_node texture = dictValue(meta, "realTextureFileName");
    out.textureFileName_ = (texture ? texture : dictValue(meta, "textureFileName")).child_value();
    // Set before the frames are read, so an atlas whose frames all fail still counts as usable,
    // with the failures in badFrames_.
    out.usable_ = true;
    AtlasPlistReader::readFrames(out, frames, int(format));
    return out;
}

}  // namespace eng
