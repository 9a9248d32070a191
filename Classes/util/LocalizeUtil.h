// Localised texts: the strings-file parser and the process-wide text table
// it fills once at launch, with the lookups every other part uses.
#pragma once
#include <string>
#include <vector>

// Bytes removed from both ends of statements, keys and values.
extern const char* const kLocalizeTrimSet;

// Loads "Localizable.strings" from the first language folder that has one;
// does nothing once the table holds texts.
void LocalizedInit();
// Steps after reading the file: comments, statements, the table and the
// stored language. Lets tests feed file contents directly.
void LocalizedInitFromText(const std::string& fileText);
// Empties the text table so a test can load another file. Pointers handed
// out by LocalizedString become invalid; those of LocalizedCString do not.
void LocalizedResetForTest();

// The value with each "\r" (backslash, r) turned into a line feed, or ""
// when the key is missing. The pointer stays valid until the program ends.
const char* LocalizedCString(const char* key);
// The stored value unchanged, or fallback itself when the key is missing.
const char* LocalizedString(const char* key, const char* fallback);

std::string trim(const std::string& text, const char* set = kLocalizeTrimSet);
// Pieces between any of the delimiter bytes; zero-length pieces are dropped,
// the others trimmed.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);
// The trimmed key before the first "=", and the trimmed value after it if
// there is one.
std::vector<std::string> splitKeyValue(const std::string& text);
std::string removeBlockComments(const std::string& text);
