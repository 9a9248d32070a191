// The collection book's detail pop-up of one collected entry: its picture,
// title, description and star rank, and the share buttons; for a customer
// also the friend-point hearts, the favourite event and the two letter
// buttons, dark while locked and marked while unread. It only shows; the
// book decides what a tap does.
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"
#include "state/ZukanData.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CMemoriesDetail {
public:
    static constexpr int kIcons = 5;  // stars, hearts
    static constexpr int kLetters = 2;

    struct Fonts {
        float title, description;
    };

    // The filled hearts for the friend points: one more for every fifth of
    // the second letter's points, from one at none to all five.
    static int FilledHearts(float points);

    void Create(int entry, const ZukanData& record, const Fonts& fonts,
                const std::vector<std::string>& shareIcons);
    // Takes every node of the pop-up away.
    void RemoveSprite();
    // The stars of the rank and the filled hearts swell and rest in turn.
    void Pulse(int stars, int hearts);

    bool IsShown() const { return panel != nullptr; }
    bool HitsClose(const eng::Vec2& p) const;
    bool HitsLetterButton(int letter, const eng::Vec2& p) const;
    // The last share button under p, or `none`.
    int HitShare(const eng::Vec2& p, int none) const;
    bool HitsShare(int i, const eng::Vec2& p) const;
    bool HasLetterMark(int letter) const { return letterMarks[letter] != nullptr; }
    void RemoveLetterMark(int letter);

    eng::Sprite* GetPanel() const { return panel; }
    eng::Sprite* GetCloseButton() const { return closeButton; }
    eng::Sprite* GetPicture() const { return picture; }
    eng::Label* GetTitleLabel() const { return titleLabel; }
    eng::Label* GetDescriptionLabel() const { return descriptionLabel; }
    eng::Sprite* GetStar(int s) const { return stars[s]; }
    eng::Sprite* GetHeart(int s) const { return hearts[s]; }
    eng::Sprite* GetEventIcon() const { return eventIcon; }
    eng::Sprite* GetLetterButton(int letter) const { return letterButtons[letter]; }
    eng::Sprite* GetLetterMark(int letter) const { return letterMarks[letter]; }
    const std::vector<eng::Sprite*>& GetShareButtons() const { return shareButtons; }

private:
    void CreateTexts(const ZukanData& record, const Fonts& fonts);
    void CreateStars(int rank, bool customer);
    void CreateShareButtons(const std::vector<std::string>& icons);
    void CreateCustomer(int entry);
    void CreateLetter(int entry, int letter, float points);
    void CreateHearts(float points);
    void RemoveCustomer();

    eng::Sprite* panel = nullptr;               // non-null exactly while the pop-up shows
    eng::Sprite* closeButton = nullptr;         // "UI_com_PopWindow_Button01.png"
    eng::Sprite* picture = nullptr;             // the entry's picture, enlarged
    eng::Label* descriptionLabel = nullptr;     // the record's description
    eng::Label* titleLabel = nullptr;           // the record's title
    eng::Sprite* separator = nullptr;           // "UI_com_dot.png"
    eng::Sprite* starCaption = nullptr;         // "UI_zukan_info01.png"
    eng::Sprite* stars[kIcons] = {};            // filled up to and including the rank
    std::vector<eng::Sprite*> shareButtons;     // one per share target, in their order
    eng::Sprite* eventIcon = nullptr;           // customers: the favourite event
    eng::Sprite* letterButtons[kLetters] = {};  // customers; black while locked
    eng::Sprite* letterMarks[kLetters] = {};    // an unlocked letter not read yet
    eng::Sprite* heartCaption = nullptr;        // customers: "UI_zukan_info02.png"
    eng::Sprite* hearts[kIcons] = {};           // customers: the friend points
    int starCounter = 0, heartCounter = 0;      // the pulses' counters, running while hidden too
};
