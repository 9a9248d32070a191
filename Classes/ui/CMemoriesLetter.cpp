// CMemoriesLetter: the nodes of an open letter and of the ending.
#include "ui/CMemoriesLetter.h"

#include <algorithm>
#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "ui/WindowNodes.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace {

const int kLastPaperEntry = 28;  // her second letter has a paper of its own
const float kPaperY = 600.5f, kGirlPaperY = 570.5f;
const float kSenderSize = 30.0f;
// Lines stand at most this many ems apart. The Japanese face's line box is
// its em box, and the paper was laid out for it; the other faces' boxes are
// taller (the CJK ones stretched to carry the label offset, a Latin one to
// hold its accents and descenders), and six lines at their pitch reach down
// onto the sender. A fifth of an em keeps a Latin line's descenders off the
// next line's ascenders, and leaves the CJK faces, whose glyphs fill more
// of the em than the Japanese one's, white between their lines.
const float kMostLinePitch = 1.2f;

// Entries count from 0 but the text keys from 1: entry 4 with letter 1 gives "LETTER_TEXT05_02".
std::string TextKey(int entry, int letter) {
    return "LETTER_TEXT" + tavin::Util::getZeroFill(entry + 1, 2) + (letter == 0 ? "_01" : "_02");
}

}  // namespace

// Clears whatever is still open first, including an ending that Close leaves behind, so no node is
// lost when the pointers are set again.
void CMemoriesLetter::Open(int entry, int letter, const ZukanData& record, float fontSize) {
    RemoveSprite();
    dim = window::AddSprite("UI_zukan_letter_bg10.png", 320.0f, kPaperY, 285);
    dim->setScale(200.0f);
    if (entry == kGirlEntry)
        OpenGirl(letter);
    else
        OpenCustomer(entry, letter, record, fontSize);
}

// Makes no labels, so both label pointers stay null for her letters. Only letter 1 sets the ending
// node.
void CMemoriesLetter::OpenGirl(int letter) {
    paper = window::AddSprite(letter == 0 ? "UI_zukan_letter_bg08.png" : "UI_zukan_letter_bg09.png", 320.0f,
                              kGirlPaperY, 286);
    if (letter == 1)
        ending = window::AddSprite("UI_zukan_letter_ending_button.png", 471.5f, 140.0f, 287);
}

void CMemoriesLetter::OpenCustomer(int entry, int letter, const ZukanData& record, float fontSize) {
    const bool ownPaper = entry == kLastPaperEntry && letter == 1;
    paper =
        window::AddSprite(ownPaper ? "UI_zukan_letter_bg07.png" : record.letterImage, 320.0f, kPaperY, 286);
    const std::string key = TextKey(entry, letter);
    textLabel = window::AddLabel(LocalizedCString(key.c_str()), fontSize, 320.0f, 608.0f + window::FontDiff(),
                                 window::kCentre, 287, window::kDarkText);
    textLabel->setLineHeight(std::min(textLabel->getLineHeight(), kMostLinePitch * fontSize));
    const std::string sender = std::string(record.title) + " " + LocalizedCString("LETTER_FROM");
    senderLabel =
        window::AddLabel(sender, kSenderSize, 320.0f, 468.0f, window::kCentre, 287, window::kDarkText);
}

// With the paper gone IsOpen is false, yet HasEnding can still be true; the two have to be asked
// separately.
void CMemoriesLetter::Close() {
    window::Remove(dim);
    window::Remove(paper);
    window::Remove(textLabel);
    window::Remove(senderLabel);
}

// The picture takes over the button's pointer, so HasEnding stays true and HitsEnding now tests
// the picture. The paper remains, which keeps IsOpen true until CloseEnding.
void CMemoriesLetter::ShowEnding() {
    window::Remove(ending);
    window::Remove(dim);
    ending = window::AddSprite("ending.png", 320.0f, 568.0f, 287);
}

// Nothing else is left to remove: ShowEnding took the dark layer, and her letter has no labels.
void CMemoriesLetter::CloseEnding() {
    window::Remove(ending);
    window::Remove(paper);
}

bool CMemoriesLetter::HitsEnding(const eng::Vec2& p) const {
    return window::Hit(ending, p, 1.0f, 1.0f);
}

void CMemoriesLetter::RemoveSprite() {
    Close();
    window::Remove(ending);
}
