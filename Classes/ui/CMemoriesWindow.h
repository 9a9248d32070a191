// The collection book: eleven pages of six entries, the visitors on pages 0
// to 4 and the memory items on pages 5 to 10, turned by two arrows, by the
// row of page dots or by a flick. A tap on a collected entry opens its
// detail pop-up, from which the visitors' letters are read and a picture of
// the screen is shared. The last visitor's second letter leads to the
// ending. The book does not slide in, and the page it shows is kept.
#pragma once
#include <string>
#include <vector>

#include "ui/CMemoriesArrows.h"
#include "ui/CMemoriesDetail.h"
#include "ui/CMemoriesLanterns.h"
#include "ui/CMemoriesLetter.h"
#include "ui/CMemoriesPages.h"
#include "ui/CWindowBase.h"

class CMemoriesWindow : public CWindowBase {
public:
    static constexpr int kNoEntry = CMemoriesPages::kEntries;
    static constexpr int kNoDot = CMemoriesPages::kPages;
    enum SNS_TYPE { SNS_FACEBOOK = 0, SNS_TWITTER = 1, SNS_LINE = 2, SNS_KAKAOTALK = 3 };

    CMemoriesWindow();
    void Update(float dt) override;
    void OnTouchBegan(const eng::Vec2& point) override;
    void OnTouchMoved(const eng::Vec2& point) override;
    void OnTouchEnded(const eng::Vec2& point) override;
    void RemoveSprite() override;
    // True from the opening of a detail pop-up until the first touch that
    // begins in the page view after it closed: the icon bar leaves the
    // window alone meanwhile.
    bool GetIsDetailWindow() const { return isDetailWindow; }
    void InitLight(bool right) { lanterns.InitLight(right); }

    const CMemoriesPages& GetPages() const { return pages; }
    const CMemoriesLanterns& GetLanterns() const { return lanterns; }
    const CMemoriesArrows& GetArrows() const { return arrows; }
    const CMemoriesDetail& GetDetail() const { return detail; }
    const CMemoriesLetter& GetLetter() const { return letter; }
    int GetSelectedEntry() const { return selectedEntry; }

protected:
    void DumpOwnFields(JsonWriter& w) const override;

private:
    void LoadShareTargets();
    void TurnPage(int delta, bool right);
    void OpenDetail(int entry);
    void CloseDetail();
    void OpenLetter(int n);
    void ReadLetter(int n);
    void TouchPageBegan(const eng::Vec2& p);
    void TouchDetailBegan(const eng::Vec2& p);
    void TouchPageEnded(const eng::Vec2& p);
    void TouchEntryEnded(const eng::Vec2& p);
    bool TouchDotEnded(const eng::Vec2& p);
    void TouchArrowEnded(const eng::Vec2& p);
    void TouchFlickEnded(const eng::Vec2& p);
    void TouchDetailEnded(const eng::Vec2& p);
    void TouchLetterEnded(const eng::Vec2& p);
    void TouchEndingEnded(const eng::Vec2& p);
    void CloseLetter();
    void ShareFrom(int button);
    // Where every share of the book goes out: a capture of the screen as
    // drawn, then the share of the given kind.
    void Share(int type, const std::string& imagePath);

    int touchedArrow = CMemoriesArrows::ARROW_NONE;  // the arrow a touch last began on; kept
    CMemoriesPages pages;                            // backdrop, pages, entries, marks and dots
    CMemoriesLanterns lanterns;                      // four a page
    CMemoriesArrows arrows;                          // left and right
    CMemoriesDetail detail;                          // the pop-up of the selected entry
    CMemoriesLetter letter;                          // over the pop-up
    CMemoriesDetail::Fonts fonts{45.0f, 35.0f};      // title, description
    float letterFontSize = 30.0f;
    std::vector<std::string> shareIcons;  // the share targets of the language, in their order
    std::vector<int> shareTypes;          // SNS_TYPE of each
    float touchStartX = 0.0f;             // moved along by small moves
    bool isFlick = false;                 // a move of 20 or more between two move events
    int touchedEntry = kNoEntry;          // the entry the last page-view touch began on
    int selectedEntry = kNoEntry;         // the entry of the pop-up
    int touchedDot = kNoDot;              // the dot the touch began on
    int selectedShare = 0;                // the share button the touch began on; none is the count
    bool isDetailWindow = false;          // GetIsDetailWindow
    bool isClosePressed = false;          // these are set by the touch start on their control
    bool isLetterPressed[CMemoriesDetail::kLetters] = {};
    bool isEndingPressed = false;
    bool isLetterOpen[CMemoriesDetail::kLetters] = {};  // which letter the paper shows
    bool isEndingShown = false;                         // the ending picture is up
};
