// The tutorial guide: four full-screen pages, a prologue and three lessons,
// that slide in from the right like a carousel. A tap or a swipe to the left
// goes forward, a swipe to the right goes back; after the last page the
// pages slide out to the left and the guide is finished for good. The game
// state owns it; the main loop updates it and deletes it once finished.
#pragma once
#include "eng/Types.h"

class JsonWriter;

namespace eng {
class Sprite;
}

class CHelp {
public:
    static constexpr int kPageCount = 4;

    CHelp();
    ~CHelp();
    CHelp(const CHelp&) = delete;
    CHelp& operator=(const CHelp&) = delete;

    // Counted in frames: the slide assumes 60 of them a second.
    void Update();
    bool GetCanDelete() const { return isCanDelete; }
    // Touches from the main scene, in its space.
    void OnTouch(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);

    int GetPage() const { return page; }
    const eng::Sprite* GetPageSprite(int i) const { return pages[i]; }  // null once removed
    void DumpFields(JsonWriter& w) const;

private:
    void MoveHelp();
    void DeleteHelp();
    void RemovePages();
    float TargetX(int i) const;
    void TurnPage(int step);

    int endPage = 5;                      // the page number that means "finished"
    int firstBackPage = 2;                // the lowest page from which a swipe goes back
    bool isCanDelete = false;             // finished and removed its pages
    bool isEnd = false;                   // the last page has slid out far enough
    eng::Sprite* pages[kPageCount] = {};  // retained
    eng::Vec2 touchStart;                 // where the current swipe started
    int page = 1;                         // 1 prologue .. 4 third lesson, 5 finished
};
