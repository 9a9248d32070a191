// The page view of the collection book: eleven pages of six entries side by
// side, the current one centred, with the entries' pictures (black while
// not collected) and their new, rare and unread-letter marks, and the row
// of page dots. The pages slide to their places when the page changes.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class CMemoriesPages {
public:
    static constexpr int kPages = 11;
    static constexpr int kSlots = 6;
    static constexpr int kEntries = kPages * kSlots;
    static constexpr int kCustomerEntries = 30;  // pages 0 to 4
    static constexpr int kLastPage = kPages - 1;

    // Where page i belongs while `page` is the current one.
    static float PageX(int i, int page);
    // An entry with an unlocked letter that was never read.
    static bool HasUnreadLetter(int entry);
    static bool IsRare(int entry);

    void Create(int page);
    // Slides the pages one frame towards `page` and carries their nodes.
    void Update(float dt, int page);
    void ShowPage(int page);
    // The last entry of the page or dot under p, or `none`.
    int HitEntry(int page, const eng::Vec2& p, int none) const;
    int HitDot(const eng::Vec2& p, int none) const;
    bool HitsEntry(int entry, const eng::Vec2& p) const;
    bool HitsDot(int dot, const eng::Vec2& p) const;
    // Takes the entry's new mark off its page, with its letter mark; only
    // an entry that still shows a new mark loses either.
    void ClearMarks(int entry);
    void RemoveSprite();

    bool HasNewMark(int entry) const { return newMarks[entry] != nullptr; }
    float GetPageX(int i) const;
    eng::Sprite* GetPage(int i) const { return pages[i]; }
    eng::Sprite* GetEntry(int entry) const { return entries[entry]; }
    eng::Sprite* GetNewMark(int entry) const { return newMarks[entry]; }
    eng::Sprite* GetRareMark(int entry) const { return rareMarks[entry]; }
    eng::Sprite* GetLetterMark(int entry) const { return letterMarks[entry]; }
    eng::Sprite* GetDot(int i) const { return dots[i]; }

private:
    void CreateEntry(int entry, int page);
    void CreateMarks(int entry, float x);
    void Slide(int i, float dt, int page);
    void Hop(float dt);
    void Place(int i);

    eng::Sprite* backdrop = nullptr;                  // "UI_com_BG.png"
    eng::Sprite* pages[kPages] = {};                  // the page backgrounds; the others follow them
    eng::Sprite* entries[kEntries] = {};              // index page * 6 + slot
    eng::Sprite* newMarks[kEntries] = {};             // unseen, or a letter to read
    eng::Sprite* rareMarks[kEntries] = {};            // collected or not
    eng::Sprite* letterMarks[kCustomerEntries] = {};  // an unlocked letter not read yet
    eng::Sprite* dots[kPages] = {};                   // the current page's dot is lit
    float letterMarkTimer = 0.0f;                     // seconds into the hop; up and down each second
};
