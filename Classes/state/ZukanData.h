// One entry of the collection book: a customer type or a memory item.
// Filled once at launch by GameManager::InitZukanData; the texts point into
// storage that lives until the program ends.
#pragma once

struct ZukanData {
    const char* image = "";        // picture file of the entry
    const char* title = "";        // localised title text
    const char* letterImage = "";  // letter paper of a customer entry; "0" for memory items
    const char* detail = "";       // localised description text
    const char* saveKey = "";      // bool store key recording ownership
    bool isCharacter = false;      // true for the 30 customer entries
    int starRank = 0;              // 0..4; the book shows rank + 1 stars
};
