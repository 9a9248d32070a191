// The share targets offered in the stored language, in display order, and
// the share of a captured screen to one of them: with the picture when the
// capture was saved (the file is removed once the host has it), without it
// otherwise. The memories window's share buttons come from this table.
#pragma once
#include <string>
#include <vector>

class SnsUtil {
public:
    enum SnsType { FACEBOOK = 0, TWITTER = 1, LINE = 2, KAKAOTALK = 3 };

    // Built once, at the first call, from tavin::Util::getLoacalize().
    static SnsUtil* getInstance();
    // The table of one language (a tavin::Util::LocalizeType value).
    explicit SnsUtil(int localizeType);

    int getSnsSize() const { return static_cast<int>(types.size()); }
    // i must be below getSnsSize(); otherwise "" and -1, with a log line.
    std::string getSnsIconName(int i) const;
    int getSnsType(int i) const;

    // Captures the screen at the end of this frame into the writable folder
    // and shares it to type with shareCaptured.
    static void captureAndShare(int type);
    // The body of a capture callback: the message and store link of type,
    // with the picture at path and its removal when ok, else without it
    // after the log line "Capture screen failed.".
    static void shareCaptured(int type, bool ok, const std::string& path);
    static const char* captureFileName() { return "screenshot.png"; }

private:
    bool isValidIndex(int i) const;

    std::vector<std::string> iconNames;
    std::vector<int> types;
};
