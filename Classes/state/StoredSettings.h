// The stored settings of the layers below the game state: the language of
// the loaded texts, the high score and each ad slot's rotation index. The
// utilities and the ad layer keep them, and they must not reach for the game
// state's singleton to do it; this class holds their key names and is the
// only way they touch the store. Every write is flushed at once.
#pragma once
#include <string>

class StoredSettings {
public:
    static int GetLocalizeType();  // 0 when it was never written
    static void SetLocalizeType(int type);
    static int GetHighScore();  // 0 when it was never written
    static void SetHighScore(int score);
    // The saved index of the ad slot `slot`, `missing` when none is saved.
    static int GetAdIndex(const std::string& slot, int missing);
    static void SetAdIndex(const std::string& slot, int index);
};
