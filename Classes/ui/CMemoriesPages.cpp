// CMemoriesPages: the pages' nodes, their slide and the hop of the letter
// marks.
#include "ui/CMemoriesPages.h"

#include <cmath>

#include "actors/CCustomer.h"
#include "actors/COmoide.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "ui/WindowNodes.h"

namespace {

static_assert(CMemoriesPages::kEntries == GameManager::kZukanEntries, "one picture per collection entry");
// Customer entries are passed on directly as customer types when asking for friend points and
// rarity, so the two counts must match.
static_assert(CMemoriesPages::kCustomerEntries == GameManager::kCustomerTypes, "one entry per customer type");

// Positions for a page that is centred on the screen; a page's offset is added to each x. The
// right column mirrors the left about 320, as 193 and 447 show.
struct SlotRow {
    float entryX, entryY, newX, newY, rareX, rareY, letterX, letterY;
};
// The left column holds slots 0 to 2 from the top down, the right column 3 to 5.
// clang-format off
const SlotRow kSlotRows[CMemoriesPages::kSlots] = {
    {193.0f, 834.0f, 109.5f, 817.5f, 109.5f, 865.5f, 275.5f, 863.0f},
    {193.0f, 645.0f, 109.5f, 628.5f, 109.5f, 676.5f, 275.5f, 674.0f},
    {193.0f, 457.0f, 109.5f, 440.5f, 109.5f, 488.5f, 275.5f, 486.0f},
    {447.0f, 834.0f, 530.5f, 817.5f, 530.5f, 865.5f, 364.5f, 863.0f},
    {447.0f, 645.0f, 530.5f, 628.5f, 530.5f, 676.5f, 364.5f, 674.0f},
    {447.0f, 457.0f, 530.5f, 440.5f, 530.5f, 488.5f, 364.5f, 486.0f},
};
// clang-format on
const int kLeftColumnSlots = 3;
const int kRare = 2;
const float kPageY = 687.5f;
const float kPageWidth = 640.0f;
const float kCentreX = 320.0f;
// The slide is fast far from home and slow near it: its speed is this share
// of the unit vector towards (distance, kSlideEase).
const float kSlidePerSecond = 4000.0f;
// Also keeps the vector from having zero length when a page is already home, so it can always be
// normalised.
const float kSlideEase = 302.5f;
const float kSlideSnap = 0.5f;
const float kDotX = 120.0f, kDotStep = 40.0f, kDotY = 302.5f;
const float kDotHit = 1.5f;
const float kHopDown = 0.5f, kHopCycle = 1.0f;
const eng::Vec2 kHopUpAnchor(0.5f, 0.55f), kHopDownAnchor(0.5f, 0.45f);

const char* DotImage(bool current) {
    return current ? "UI_zukan_info07.png" : "UI_zukan_info08.png";
}

// The game manager asks for page and slot: entry 20 is page 3, slot 2.
bool IsCollected(int entry) {
    return GameManager::GetInstance()->GetIsCollection(entry / CMemoriesPages::kSlots,
                                                       entry % CMemoriesPages::kSlots);
}

// The saved flag is true once the entry has been looked at, in spite of the getter's name.
bool IsSeen(int entry) {
    return GameManager::GetInstance()->GetSaveIsNewMark(entry);
}

}  // namespace

// Where page i rests while `page` is shown: the shown one at 320, its neighbours 640 to either
// side. With page 3 shown, page 5 rests at 1600. GetPageX gives the actual place during a slide.
float CMemoriesPages::PageX(int i, int page) {
    return kPageWidth * static_cast<float>(i - page) + kCentreX;
}

// True when either letter is unlocked but not read; reaching the points exactly is enough. Memory
// items follow the customers in the numbering and have no letters, so they are turned away before
// any customer data is asked for.
bool CMemoriesPages::HasUnreadLetter(int entry) {
    if (entry < 0 || entry >= kCustomerEntries)
        return false;
    GameManager* gm = GameManager::GetInstance();
    const float points = gm->GetNowFriendPoint(entry);
    return (!gm->GetSaveIsLetterNewMark1(entry) && points >= GameManager::kFirstLetterPoints) ||
           (!gm->GetSaveIsLetterNewMark2(entry) && points >= GameManager::kSecondLetterPoints);
}

bool CMemoriesPages::IsRare(int entry) {
    if (entry < kCustomerEntries)
        return CCustomer::GetCustomerData(entry).rarity == kRare;
    // Memory items have their own table, counted from 0 again.
    return COmoide::GetOmoideData(entry - kCustomerEntries).rarity == kRare;
}

// Everything is placed at its resting position for `page`, so the book opens without a slide.
void CMemoriesPages::Create(int page) {
    backdrop = window::AddSprite("UI_com_BG.png", kCentreX, 568.0f, 240);
    for (int i = 0; i < kPages; ++i) {
        pages[i] = window::AddSprite("UI_zukan_BG.png", PageX(i, page), kPageY, 241);
        const float dotX = kDotX + kDotStep * static_cast<float>(i);
        dots[i] = window::AddSprite(DotImage(i == page), dotX, kDotY, 242);
    }
    for (int k = 0; k < kEntries; ++k) CreateEntry(k, page);
}

// An entry not yet collected is a black shape without new or letter mark, but its rare mark shows
// all the same.
void CMemoriesPages::CreateEntry(int entry, int page) {
    const float x = PageX(entry / kSlots, page) - kCentreX;
    const SlotRow& row = kSlotRows[entry % kSlots];
    const ZukanData data = GameManager::GetInstance()->GetCollectionInfo(entry / kSlots, entry % kSlots);
    entries[entry] = window::AddSprite(data.image, x + row.entryX, row.entryY, 242);
    if (IsCollected(entry))
        CreateMarks(entry, x);
    else
        entries[entry]->setColor(eng::Color3B(0, 0, 0));
    if (IsRare(entry))
        rareMarks[entry] = window::AddSprite("UI_com_Icon_rare.png", x + row.rareX, row.rareY, 243);
}

// A customer keeps its new mark while a letter waits to be read.
void CMemoriesPages::CreateMarks(int entry, float x) {
    const SlotRow& row = kSlotRows[entry % kSlots];
    const bool letter = HasUnreadLetter(entry);
    // The letter mark is never made without the new mark; ClearMarks depends on this.
    if (!IsSeen(entry) || letter)
        newMarks[entry] = window::AddSprite("UI_com_Icon_new.png", x + row.newX, row.newY, 243);
    if (!letter)
        return;
    letterMarks[entry] = window::AddSprite("UI_com_Icon_newletter.png", x + row.letterX, row.letterY, 243);
    // The left column's marks stand to the right of their pictures and the right column's to the
    // left, so one side is mirrored.
    letterMarks[entry]->setFlippedX(entry % kSlots < kLeftColumnSlots);
}

// The pages have to slide first, because Place copies their new x to everything on them; the other
// way round the pictures would lag a frame behind.
void CMemoriesPages::Update(float dt, int page) {
    for (int i = 0; i < kPages; ++i) Slide(i, dt, page);
    Hop(dt);
    for (int i = 0; i < kPages; ++i) Place(i);
}

void CMemoriesPages::Slide(int i, float dt, int page) {
    const float target = PageX(i, page);
    float x = pages[i]->getPositionX();
    // At a distance of 640 the share is about 0.90, or 3600 units a second; at 30 it is about 0.1,
    // or 400.
    x += eng::Vec2(target - x, kSlideEase).getNormalized().x * kSlidePerSecond * dt;
    // The steps shrink with the distance and would hardly ever land exactly on the target, so the
    // last half unit is skipped.
    if (std::fabs(x - target) < kSlideSnap)
        x = target;
    pages[i]->setPosition(x, kPageY);
}

// All marks hop together, half a second up, half a second down.
void CMemoriesPages::Hop(float dt) {
    // Decided before the timer is reset, so the frame that wraps round still shows the second half
    // of the hop.
    const bool up = letterMarkTimer < kHopDown;
    if (!up && letterMarkTimer > kHopCycle)
        letterMarkTimer = 0.0f;
    for (eng::Sprite* mark : letterMarks) {
        // The hop moves the anchor because Place sets the position anew every frame and would undo
        // a change there.
        if (mark)
            mark->setAnchorPoint(up ? kHopUpAnchor : kHopDownAnchor);
    }
    letterMarkTimer += dt;
}

void CMemoriesPages::Place(int i) {
    // How far the page is from the centre: at 960 this is 640, and its slot 0 picture goes to 833.
    const float x = pages[i]->getPositionX() - kCentreX;
    for (int j = 0; j < kSlots; ++j) {
        const int k = i * kSlots + j;
        const SlotRow& row = kSlotRows[j];
        if (newMarks[k])
            newMarks[k]->setPosition(x + row.newX, row.newY);
        entries[k]->setPosition(x + row.entryX, row.entryY);
        // The index check must come first, since letter marks are kept for customer entries only.
        if (k < kCustomerEntries && letterMarks[k])
            letterMarks[k]->setPosition(x + row.letterX, row.letterY);
        if (rareMarks[k])
            rareMarks[k]->setPosition(x + row.rareX, row.rareY);
    }
}

// Changes only the dots. The pages move when Update is given the new page.
void CMemoriesPages::ShowPage(int page) {
    for (int i = 0; i < kPages; ++i) dots[i]->setTexture(DotImage(i == page));
}

int CMemoriesPages::HitEntry(int page, const eng::Vec2& p, int none) const {
    if (page < 0 || page >= kPages)
        return none;
    // kSlots stands for "no hit" here, because the caller's `none` could equal a slot number. A
    // hit on slot 2 of page 3 returns 20. Uncollected entries are hit as well.
    const int hit = window::HitIndex(entries + page * kSlots, kSlots, p, 1.0f, 1.0f, kSlots);
    return hit == kSlots ? none : page * kSlots + hit;
}

int CMemoriesPages::HitDot(const eng::Vec2& p, int none) const {
    return window::HitIndex(dots, kPages, p, kDotHit, kDotHit, none);
}

// Does not look at the page shown, and an entry outside the range simply misses.
bool CMemoriesPages::HitsEntry(int entry, const eng::Vec2& p) const {
    return entry >= 0 && entry < kEntries && window::Hit(entries[entry], p, 1.0f, 1.0f);
}

bool CMemoriesPages::HitsDot(int dot, const eng::Vec2& p) const {
    return dot >= 0 && dot < kPages && window::Hit(dots[dot], p, kDotHit, kDotHit);
}

// Stopping when there is no new mark misses no letter mark, as CreateMarks makes the two together.
// It does not ask whether a letter still waits, so a caller who wants the marks kept until then
// must check HasUnreadLetter first.
void CMemoriesPages::ClearMarks(int entry) {
    if (entry < 0 || entry >= kEntries || !newMarks[entry])
        return;
    window::Remove(newMarks[entry]);
    if (entry < kCustomerEntries)
        window::Remove(letterMarks[entry]);
}

float CMemoriesPages::GetPageX(int i) const {
    return pages[i]->getPositionX();
}

// Update and GetPageX use the page nodes without a check, so neither may be called after this
// until Create has run again.
void CMemoriesPages::RemoveSprite() {
    window::Remove(backdrop);
    for (int i = 0; i < kPages; ++i) {
        window::Remove(pages[i]);
        window::Remove(dots[i]);
    }
    for (int k = 0; k < kEntries; ++k) {
        window::Remove(entries[k]);
        window::Remove(newMarks[k]);
        window::Remove(rareMarks[k]);
    }
    for (eng::Sprite*& mark : letterMarks) window::Remove(mark);
}
