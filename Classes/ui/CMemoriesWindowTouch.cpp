// CMemoriesWindow: the touches of the page view, the detail pop-up and the
// letters.
#include <cmath>

#include "eng/AudioEngine.h"
#include "state/GameManager.h"
#include "ui/CMemoriesWindow.h"

namespace {

const float kFlickDistance = 20.0f;  // between two move events, and from the anchor at the end
const int kGirlEntry = CMemoriesLetter::kGirlEntry;

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name);
}

int CurrentPage() {
    return GameManager::GetInstance()->GetNowZukanPage();
}

}  // namespace

void CMemoriesWindow::OnTouchBegan(const eng::Vec2& p) {
    if (detail.IsShown())
        TouchDetailBegan(p);
    else
        TouchPageBegan(p);
}

// The arrow is remembered across touches: a later touch that ends on it
// turns the page wherever it began.
void CMemoriesWindow::TouchPageBegan(const eng::Vec2& p) {
    isDetailWindow = false;
    touchedEntry = pages.HitEntry(CurrentPage(), p, touchedEntry);
    touchedDot = pages.HitDot(p, kNoDot);
    touchedArrow = arrows.Hit(p, touchedArrow);
    touchStartX = p.x;
}

// Each control acts only on a touch that began on it, so every touch start
// says afresh which one that is.
void CMemoriesWindow::TouchDetailBegan(const eng::Vec2& p) {
    isEndingPressed = letter.HitsEnding(p);
    isClosePressed = detail.HitsClose(p);
    isLetterPressed[0] = isLetterPressed[1] = false;
    selectedShare = static_cast<int>(shareTypes.size());
    if (letter.IsOpen())
        return;
    if (detail.HitsLetterButton(0, p))
        isLetterPressed[0] = true;
    else if (detail.HitsLetterButton(1, p))
        isLetterPressed[1] = true;
    else
        selectedShare = detail.HitShare(p, selectedShare);
}

// Only a fast move makes a flick: a slow drag keeps moving the anchor along.
void CMemoriesWindow::OnTouchMoved(const eng::Vec2& p) {
    if (detail.IsShown())
        return;
    if (std::abs(touchStartX - p.x) < kFlickDistance) {
        isFlick = false;
        touchStartX = p.x;
    } else {
        isFlick = true;
    }
}

void CMemoriesWindow::OnTouchEnded(const eng::Vec2& p) {
    if (letter.IsOpen())
        TouchLetterEnded(p);
    else if (detail.IsShown())
        TouchDetailEnded(p);
    else if (isFlick)
        TouchFlickEnded(p);
    else
        TouchPageEnded(p);
}

void CMemoriesWindow::TouchPageEnded(const eng::Vec2& p) {
    TouchEntryEnded(p);
    if (TouchDotEnded(p))
        return;
    TouchArrowEnded(p);
}

void CMemoriesWindow::TouchEntryEnded(const eng::Vec2& p) {
    const int entry = touchedEntry;
    touchedEntry = kNoEntry;
    if (entry == kNoEntry || !pages.HitsEntry(entry, p))
        return;
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsCollection(entry / CMemoriesPages::kSlots, entry % CMemoriesPages::kSlots)) {
        PlaySe("SYS_002.mp3");
        return;
    }
    PlaySe("SYS_001.mp3");
    OpenDetail(entry);
}

// True when the touch is over: the dot of the current page ends it there.
bool CMemoriesWindow::TouchDotEnded(const eng::Vec2& p) {
    if (touchedDot == kNoDot || !pages.HitsDot(touchedDot, p))
        return false;
    const int delta = touchedDot - CurrentPage();
    if (delta == 0)
        return true;
    TurnPage(delta, delta < 1);
    return false;
}

void CMemoriesWindow::TouchArrowEnded(const eng::Vec2& p) {
    if (!arrows.Hits(touchedArrow, p))
        return;
    const int page = CurrentPage();
    if (touchedArrow == CMemoriesArrows::ARROW_LEFT && page >= 1) {
        TurnPage(-1, false);
        arrows.Nudge(CMemoriesArrows::ARROW_LEFT);
    } else if (touchedArrow == CMemoriesArrows::ARROW_RIGHT && page <= CMemoriesPages::kLastPage - 1) {
        TurnPage(1, true);
        arrows.Nudge(CMemoriesArrows::ARROW_RIGHT);
    }
}

void CMemoriesWindow::TouchFlickEnded(const eng::Vec2& p) {
    const float dx = p.x - touchStartX;
    const int page = CurrentPage();
    if (dx > kFlickDistance && page >= 1)
        TurnPage(-1, false);
    else if (dx < -kFlickDistance && page <= CMemoriesPages::kLastPage - 1)
        TurnPage(1, true);
    isFlick = false;
    touchedEntry = kNoEntry;
}

// Closing comes first: the letter buttons and share buttons it takes away
// then see nothing.
void CMemoriesWindow::TouchDetailEnded(const eng::Vec2& p) {
    if (isClosePressed && detail.HitsClose(p))
        CloseDetail();
    isClosePressed = false;
    for (int n = 0; n < CMemoriesDetail::kLetters; ++n) {
        if (isLetterPressed[n] && detail.HitsLetterButton(n, p))
            OpenLetter(n);
        isLetterPressed[n] = false;
    }
    if (detail.HitsShare(selectedShare, p))
        ShareFrom(selectedShare);
    selectedShare = static_cast<int>(shareTypes.size());
}

// Any touch end closes a letter, except the last visitor's second one,
// which waits for its ending button.
void CMemoriesWindow::TouchLetterEnded(const eng::Vec2& p) {
    if (selectedEntry != kGirlEntry) {
        CloseLetter();
    } else if (letter.HasEnding()) {
        TouchEndingEnded(p);
    } else {
        letter.Close();
        ReadLetter(0);
        isLetterOpen[0] = false;
    }
}

void CMemoriesWindow::CloseLetter() {
    for (int n = 0; n < CMemoriesDetail::kLetters; ++n) {
        if (isLetterOpen[n])
            ReadLetter(n);
        isLetterOpen[n] = false;
    }
    letter.Close();
}

// The button shows the ending picture, which a second tap takes away with
// the letter; the street's music then comes back.
void CMemoriesWindow::TouchEndingEnded(const eng::Vec2& p) {
    if (!isEndingPressed || !letter.HitsEnding(p))
        return;
    isEndingPressed = false;
    if (isEndingShown) {
        eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_001.mp3", true);
        letter.CloseEnding();
        isLetterOpen[1] = false;
        isEndingShown = false;
    } else {
        letter.ShowEnding();
        isEndingShown = true;
    }
    ReadLetter(1);
}
