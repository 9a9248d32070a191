// CMemoriesDetail: the pop-up's nodes and the pulse of its stars and hearts.
#include "ui/CMemoriesDetail.h"

#include "actors/CCustomer.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "ui/CLevelMarks.h"
#include "ui/WindowNodes.h"

namespace {

// PulseRow walks kMarkCount entries of whatever row it gets, so a shorter stars or hearts array
// would be read past its end.
static_assert(CMemoriesDetail::kIcons == CLevelMarks::kMarkCount, "the pulse runs over rows of five");

struct LetterRow {
    const char* button;
    float buttonY, markY;
    float points;  // friend points that unlock the letter
};
// clang-format off
const LetterRow kLetterRows[CMemoriesDetail::kLetters] = {
    {"UI_zukan_letter01.png", 711.5f, 740.5f, GameManager::kFirstLetterPoints},
    {"UI_zukan_letter02.png", 602.5f, 631.5f, GameManager::kSecondLetterPoints},
};
const char* const kEventIcons[] = {
    "UI_zukan_event01.png", "UI_zukan_event02.png", "UI_zukan_event03.png",
    "UI_zukan_event04.png", "UI_zukan_event05.png",
};
// clang-format on
const int kEventTypes = sizeof kEventIcons / sizeof kEventIcons[0];
const int kGirlEntry = 29;  // her favourite event is not shown
const float kLetterButtonX = 112.5f, kLetterMarkX = 94.5f;
const float kIconStep = 35.0f;
const float kShareX = 489.0f, kShareY = 217.0f;

// Centre of icon s in a row starting at x0; from 125 the fifth icon lands at 265.
float IconX(float x0, int s) {
    return x0 + kIconStep * static_cast<float>(s);
}

}  // namespace

// The points are scaled so that the second letter's points give 5, then cut to a whole number plus
// one. Half of those points give 2.5 and so 3 hearts. All five are filled from four fifths on,
// before the second letter unlocks.
int CMemoriesDetail::FilledHearts(float points) {
    const float h = points / GameManager::kSecondLetterPoints * static_cast<float>(kIcons);
    // Written as a negated "less than" so that a value that is not a number also ends here and
    // never reaches the cast below.
    if (!(h < static_cast<float>(kIcons - 1)))
        return kIcons;
    // The cast cuts towards zero, so slightly negative points still give one heart; from -1
    // downwards there is none.
    return h > -1.0f ? static_cast<int>(h) + 1 : 0;
}

// Expects an empty pop-up: the node pointers are overwritten and the share buttons are appended to
// the list, so RemoveSprite has to come between two calls. For a character, entry also serves as
// the customer type.
void CMemoriesDetail::Create(int entry, const ZukanData& record, const Fonts& fonts,
                             const std::vector<std::string>& shareIcons) {
    panel = window::AddSprite("UI_com_PopWomdow_Small.png", 320.0f, 568.0f, 280);
    closeButton = window::AddSprite("UI_com_PopWindow_Button01.png", 155.5f, 219.5f, 281);
    picture = window::AddSprite(record.image, 315.0f, 660.0f, 281);
    picture->setScale(1.3f);
    CreateTexts(record, fonts);
    CreateStars(record.starRank, record.isCharacter);
    CreateShareButtons(shareIcons);
    if (record.isCharacter)
        CreateCustomer(entry);
}

void CMemoriesDetail::CreateTexts(const ZukanData& record, const Fonts& fonts) {
    const float d = window::FontDiff();
    // A customer's description sits 20 higher, as the separator and captions below it are higher
    // too.
    const float descriptionY = record.isCharacter ? 468.0f : 448.0f;
    descriptionLabel = window::AddLabel(record.detail, fonts.description, 320.0f, descriptionY + d,
                                        window::kCentre, 281, window::kDarkText);
    titleLabel = window::AddLabel(record.title, fonts.title, 320.0f, 840.0f + d, window::kCentre, 281,
                                  window::kDarkText);
}

// A memory item has no hearts: its stars take the middle of the row.
void CMemoriesDetail::CreateStars(int rank, bool customer) {
    separator = window::AddSprite("UI_com_dot.png", 318.5f, customer ? 400.0f : 354.0f, 281);
    starCaption =
        window::AddSprite("UI_zukan_info01.png", customer ? 146.0f : 227.0f, customer ? 357.0f : 314.0f, 282);
    // The customer's stars run from 125 to 265 and leave the right side to the hearts, which start
    // at 388; an item's run from 286 to 426.
    const float x0 = customer ? 125.0f : 286.0f;
    const float y = customer ? 319.5f : 315.5f;
    for (int s = 0; s < kIcons; ++s) {
        // The rank counts from zero, so rank 0 fills one star and rank 4 all five. Pulse takes a
        // count instead, which is rank + 1 for the same stars.
        const char* image = s <= rank ? "UI_zukan_info05.png" : "UI_zukan_info06.png";
        stars[s] = window::AddSprite(image, IconX(x0, s), y, 282);
    }
}

// Centred under the pop-up's right half: four targets sit closer to the
// middle, two further apart.
void CMemoriesDetail::CreateShareButtons(const std::vector<std::string>& icons) {
    const int n = static_cast<int>(icons.size());
    // Four buttons land at 339, 414, 489 and 564, two at 414 and 514. Any other number starts at
    // 414 in steps of 75.
    const float base = n == 4 ? -150.0f : -75.0f;
    const float step = n == 2 ? 100.0f : 75.0f;
    for (int i = 0; i < n; ++i) {
        const float x = kShareX + base + step * static_cast<float>(i);
        shareButtons.push_back(window::AddSprite(icons[i], x, kShareY, 281));
    }
}

void CMemoriesDetail::CreateCustomer(int entry) {
    const int event = CCustomer::GetCustomerData(entry).eventType;
    // An event type outside the table shows the first icon instead of reading past the array.
    eventIcon =
        window::AddSprite(kEventIcons[event >= 0 && event < kEventTypes ? event : 0], 527.5f, 567.0f, 281);
    // The icon is made invisible rather than left out, so the pointer is set for every customer.
    if (entry == kGirlEntry)
        eventIcon->setOpacity(0);
    // Read once, so that the letters and the hearts are drawn from the same value.
    const float points = GameManager::GetInstance()->GetNowFriendPoint(entry);
    for (int n = 0; n < kLetters; ++n) CreateLetter(entry, n, points);
    CreateHearts(points);
}

// A locked letter gets a black button and no mark. The button still answers HitsLetterButton, so
// whoever handles the tap has to check the points as well.
void CMemoriesDetail::CreateLetter(int entry, int letter, float points) {
    const LetterRow& row = kLetterRows[letter];
    letterButtons[letter] = window::AddSprite(row.button, kLetterButtonX, row.buttonY, 281);
    if (points < row.points) {
        letterButtons[letter]->setColor(eng::Color3B(0, 0, 0));
        return;
    }
    GameManager* gm = GameManager::GetInstance();
    // The saved flag is true once the letter has been read, so the mark is made when it is false.
    const bool read = letter == 0 ? gm->GetSaveIsLetterNewMark1(entry) : gm->GetSaveIsLetterNewMark2(entry);
    if (!read)
        letterMarks[letter] = window::AddSprite("UI_com_Icon_new.png", kLetterMarkX, row.markY, 282);
}

void CMemoriesDetail::CreateHearts(float points) {
    heartCaption = window::AddSprite("UI_zukan_info02.png", 415.0f, 359.0f, 282);
    const int filled = FilledHearts(points);
    for (int s = 0; s < kIcons; ++s) {
        const char* image = s < filled ? "UI_zukan_info03.png" : "UI_zukan_info04.png";
        hearts[s] = window::AddSprite(image, IconX(388.0f, s), 321.5f, 282);
    }
}

// Each row has its own counter because PulseRow advances it by five per call; a shared one would
// run at double speed and give stars and hearts different phases. For an item the hearts are null
// and only their counter moves.
void CMemoriesDetail::Pulse(int filledStars, int filledHearts) {
    CLevelMarks::PulseRow(stars, filledStars, starCounter);
    CLevelMarks::PulseRow(hearts, filledHearts, heartCounter);
}

bool CMemoriesDetail::HitsClose(const eng::Vec2& p) const {
    return window::Hit(closeButton, p, 1.0f, 1.0f);
}

// The range check comes before the array access, so a "no letter" value can be passed in and
// simply misses.
bool CMemoriesDetail::HitsLetterButton(int letter, const eng::Vec2& p) const {
    return letter >= 0 && letter < kLetters && window::Hit(letterButtons[letter], p, 1.0f, 1.0f);
}

int CMemoriesDetail::HitShare(const eng::Vec2& p, int none) const {
    return window::HitIndex(shareButtons.data(), static_cast<int>(shareButtons.size()), p, 1.0f, 1.0f, none);
}

// Accepts the `none` result of HitShare as long as it lies outside the list.
bool CMemoriesDetail::HitsShare(int i, const eng::Vec2& p) const {
    return i >= 0 && i < static_cast<int>(shareButtons.size()) && window::Hit(shareButtons[i], p, 1.0f, 1.0f);
}

// Takes only the mark; the button stays, and HasLetterMark is false from then on.
void CMemoriesDetail::RemoveLetterMark(int letter) {
    if (letter >= 0 && letter < kLetters)
        window::Remove(letterMarks[letter]);
}

void CMemoriesDetail::RemoveSprite() {
    window::Remove(panel);
    window::Remove(closeButton);
    window::Remove(picture);
    window::Remove(descriptionLabel);
    window::Remove(titleLabel);
    window::Remove(separator);
    window::Remove(starCaption);
    for (eng::Sprite*& star : stars) window::Remove(star);
    // These are copies of the pointers, so the list still holds the old values until it is cleared
    // on the next line. Without that, the next Create would append behind dead buttons.
    for (eng::Sprite* button : shareButtons) window::Remove(button);
    shareButtons.clear();
    RemoveCustomer();
}

void CMemoriesDetail::RemoveCustomer() {
    window::Remove(eventIcon);
    window::Remove(heartCaption);
    for (eng::Sprite*& heart : hearts) window::Remove(heart);
    for (int n = 0; n < kLetters; ++n) {
        window::Remove(letterButtons[n]);
        window::Remove(letterMarks[n]);
    }
}
