// The store keys that more than one source of the game state reads or writes
// by name. The plain fields' other keys are in their table
// (GameManagerFields.cpp); the settings below the game are StoredSettings'.
#pragma once

namespace storekey {

constexpr char kSave[] = "save";                // int, 1 once a game has been saved
constexpr char kBgm[] = "Bgm";                  // bool, the music option
constexpr char kSe[] = "Se";                    // bool, the sound-effect option
constexpr char kIsStartHelp[] = "isStartHelp";  // int, not 0 once the guide is done
constexpr char kRevueCount[] = "revueCount";    // int, starts and returns counted for the review prompt
constexpr char kIsRevue[] = "isRevue";          // bool, the review prompt is answered for good

}  // namespace storekey
