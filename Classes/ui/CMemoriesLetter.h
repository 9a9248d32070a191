// A letter opened over the collection book's detail pop-up: a dark layer,
// the letter paper, the letter's text and its sender. The last customer's
// letters are written on their papers; her second one carries the button
// that leads to the game's ending picture.
#pragma once
#include "eng/Types.h"
#include "state/ZukanData.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CMemoriesLetter {
public:
    static constexpr int kGirlEntry = 29;

    // Letter 0 or 1 of a customer entry, its text at `fontSize`.
    void Open(int entry, int letter, const ZukanData& record, float fontSize);
    // Paper, dark layer and texts go; an ending button or picture stays.
    void Close();
    // The ending picture in place of its button, over the paper, without
    // the dark layer.
    void ShowEnding();
    // The ending picture and the paper go.
    void CloseEnding();
    void RemoveSprite();

    bool IsOpen() const { return paper != nullptr; }
    bool HasEnding() const { return ending != nullptr; }
    bool HitsEnding(const eng::Vec2& p) const;

    eng::Sprite* GetDim() const { return dim; }
    eng::Sprite* GetPaper() const { return paper; }
    eng::Sprite* GetEnding() const { return ending; }
    eng::Label* GetTextLabel() const { return textLabel; }
    eng::Label* GetSenderLabel() const { return senderLabel; }

private:
    void OpenGirl(int letter);
    void OpenCustomer(int entry, int letter, const ZukanData& record, float fontSize);

    eng::Sprite* dim = nullptr;         // "UI_zukan_letter_bg10.png", stretched over the screen
    eng::Sprite* paper = nullptr;       // non-null exactly while a letter is open
    eng::Sprite* ending = nullptr;      // the ending button, then the ending picture
    eng::Label* textLabel = nullptr;    // "LETTER_TEXTnn_0m"
    eng::Label* senderLabel = nullptr;  // the title and "LETTER_FROM"
};
