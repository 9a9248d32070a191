// One row of the description of GameManager's plain fields: its name, type
// and length, its store key, how it is loaded, saved and started in a new
// game. The save and load code and the state dump all read this one table
// (GameManager::Fields()), so a field cannot be saved and left out of the
// dump, or the other way round.
#pragma once
#include <cstdint>
#include <string>

class GameManager;

// A typed reference to one element of a field.
struct GameManagerFieldRef {
    enum Type { INT, BOOL, FLOAT, SCREEN, TIME };  // TIME: int64_t Unix seconds
    Type type;
    void* p;

    double Get() const;
    void Set(double v) const;
};

struct GameManagerField {
    enum Flags {
        kLoad = 1,            // read by the load of a saved game
        kSave = 2,            // written by the full save
        kNewGame = 4,         // set to its new-game value when a new game starts
        kNewGameStore = 8,    // also written to the store at once when a new game starts
        kRepairNegative = 16  // a real that must be finite and not negative
    };

    const char* name;  // the member's name, also its name in the state dump
    GameManagerFieldRef (*at)(GameManager& g, int index);
    int count;                        // 1, or the length of the array
    const char* key;                  // store key, or the prefix of the element keys; null: not stored
    const char* (*keyAt)(int index);  // element keys that are not prefix + (index + 1)
    int flags;
    int lo, hi;      // an int loaded outside lo..hi is repaired to the nearer end (not a time)
    double newGame;  // the value in a new game
    int firstOnes;   // the first firstOnes elements start a new game at 1 instead

    bool Has(int flag) const { return (flags & flag) != 0; }
    std::string KeyOf(int index) const;
    double NewGameValue(int index) const { return index < firstOnes ? 1.0 : newGame; }
};
