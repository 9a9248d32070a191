// CMemoriesWindow: building the book, its frame, the page turns and the
// life of the detail pop-up and the letters.
#include "ui/CMemoriesWindow.h"

#include "eng/AudioEngine.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "util/TavinUtil.h"

namespace {

const int kGirlEntry = CMemoriesLetter::kGirlEntry;
const float kLetterPoints[CMemoriesDetail::kLetters] = {GameManager::kFirstLetterPoints,
                                                        GameManager::kSecondLetterPoints};

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name);
}

int CurrentPage() {
    return GameManager::GetInstance()->GetNowZukanPage();
}

ZukanData Record(int entry) {
    return GameManager::GetInstance()->GetCollectionInfo(entry / CMemoriesPages::kSlots,
                                                         entry % CMemoriesPages::kSlots);
}

}  // namespace

CMemoriesWindow::CMemoriesWindow() {
    if (tavin::Util::getLoacalize() == tavin::Util::KR) {
        fonts.description = 30.0f;
        letterFontSize = 26.0f;
    }
    pages.Create(CurrentPage());
    lanterns.Create(CurrentPage());
    InitLight(GameManager::GetInstance()->GetRandom(0, 100) >= 50);
    arrows.Create();
    LoadShareTargets();
    selectedShare = static_cast<int>(shareTypes.size());
}

void CMemoriesWindow::Update(float dt) {
    pages.Update(dt, CurrentPage());
    lanterns.Update(pages, dt);
    arrows.UpdateArrow(dt, CurrentPage());
    if (!detail.IsShown()) {
        detail.Pulse(0, 0);
        return;
    }
    const int stars = Record(selectedEntry).starRank + 1;
    const float points = GameManager::GetInstance()->GetNowFriendPoint(selectedEntry);
    detail.Pulse(stars, CMemoriesDetail::FilledHearts(points));
}

void CMemoriesWindow::TurnPage(int delta, bool right) {
    GameManager::GetInstance()->SaveZukanPage(delta);
    PlaySe("SYS_009.mp3");
    InitLight(right);
    pages.ShowPage(CurrentPage());
}

// An entry collected while the book is open has no new mark: it stays
// unseen until the book is opened again.
void CMemoriesWindow::OpenDetail(int entry) {
    detail.Create(entry, Record(entry), fonts, shareIcons);
    GameManager* gm = GameManager::GetInstance();
    if (pages.HasNewMark(entry) && !gm->GetSaveIsNewMark(entry))
        gm->SaveSetIsNewMark(entry);
    selectedEntry = entry;
    isDetailWindow = true;
}

// The page keeps the entry's marks while a letter in the pop-up was left
// unread.
void CMemoriesWindow::CloseDetail() {
    PlaySe("SYS_002.mp3");
    const bool unread = detail.HasLetterMark(0) || detail.HasLetterMark(1);
    detail.RemoveSprite();
    isLetterOpen[0] = isLetterOpen[1] = false;
    if (!unread)
        pages.ClearMarks(selectedEntry);
}

void CMemoriesWindow::OpenLetter(int n) {
    if (GameManager::GetInstance()->GetNowFriendPoint(selectedEntry) < kLetterPoints[n]) {
        PlaySe("SYS_002.mp3");
        return;
    }
    PlaySe("SYS_001.mp3");
    if (selectedEntry == kGirlEntry && n == 1)
        eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_003.mp3", false);
    letter.Open(selectedEntry, n, Record(selectedEntry), letterFontSize);
    isLetterOpen[n] = true;
}

// Saved at once by the game state; a letter read before says nothing.
void CMemoriesWindow::ReadLetter(int n) {
    GameManager* gm = GameManager::GetInstance();
    const bool read =
        n == 0 ? gm->GetSaveIsLetterNewMark1(selectedEntry) : gm->GetSaveIsLetterNewMark2(selectedEntry);
    if (read)
        return;
    detail.RemoveLetterMark(n);
    gm->SaveSetIsLetterNewMark(selectedEntry, n == 0);
    PlaySe("SYS_002.mp3");
}

// The icon bar closes the book only without the pop-up, but a bar deleted
// with the book open can catch it showing.
void CMemoriesWindow::RemoveSprite() {
    letter.RemoveSprite();
    detail.RemoveSprite();
    pages.RemoveSprite();
    lanterns.RemoveSprite();
    arrows.RemoveSprite();
}

void CMemoriesWindow::DumpOwnFields(JsonWriter& w) const {
    w.Field("page", CurrentPage()).Field("touchedEntry", touchedEntry).Field("selectedEntry", selectedEntry);
    w.Field("touchedDot", touchedDot).Field("touchedArrow", touchedArrow).Field("isFlick", isFlick);
    w.Field("isDetailWindow", isDetailWindow).Field("isDetailShown", detail.IsShown());
    w.Field("isLetterOpen", letter.IsOpen()).Field("isEndingShown", isEndingShown);
    w.Field("lanternPhase", lanterns.GetPhase()).Field("lanternAmplitude", lanterns.GetAmplitude());
}
