// Framework utilities of the game, as static members. For now: the language
// of the loaded strings file and where it is stored.
#pragma once

namespace tavin {

class Util {
public:
    // The language of the loaded strings file ("LOCALIZE" key).
    enum LocalizeType { JP = 0, CN = 1, TW = 2, KR = 3, US = 4 };

    // Derives the language from the text table and stores it under
    // "LocalizeType".
    static void saveLocalize();
    // The stored language; 0 when it was never written.
    static int getLoacalize();
};

}  // namespace tavin
