// GameManager: the collection catalogue, friend points and letters.
#include <cstdio>
#include <string>
#include <vector>

#include "actors/CCustomer.h"
#include "actors/CNotice.h"
#include "actors/COmoide.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "util/LocalizeUtil.h"

// Until InitZukanData has run, each cell holds the defaults of ZukanData: empty texts rather than
// null pointers.
ZukanData GameManager::zukanData[kZukanPages][kZukanSlots];

namespace {

const int kFirstItemEntry = GameManager::kCustomerTypes;  // entries 30..65 are memory items
const int kGirlType = 29;                                 // never walks; letters by count
const int kLettersForGirlFirst = 30;
const int kLettersForGirlSecond = 58;  // she needs more than this

// Friend points gained per tap, by customer rarity, in single precision.
const float kFriendGain[3] = {0.15015f, 0.858f, 1.287f};
// Multiplier while the customer's favourite event runs, by that event's level.
const float kEventMultiplier[5] = {1.5f, 1.5f, 2.0f, 2.0f, 2.5f};

// clang-format off
const int kStarRank[GameManager::kZukanEntries] = {
    0, 0, 0, 2, 1, 3, 0, 1, 0, 1,  // 0-9
    1, 4, 0, 0, 2, 1, 2, 3, 2, 0,  // 10-19
    1, 0, 1, 4, 1, 0, 0, 3, 2, 4,  // 20-29
    0, 0, 2, 1, 0, 3, 0, 0, 2, 0,  // 30-39
    2, 4, 1, 0, 2, 0, 0, 3, 0, 0,  // 40-49
    2, 0, 1, 4, 0, 1, 2, 0, 1, 3,  // 50-59
    0, 0, 3, 0, 2, 4,              // 60-65
};
// clang-format on

const char* const kLetterPaper[6] = {
    "UI_zukan_letter_bg01.png", "UI_zukan_letter_bg02.png", "UI_zukan_letter_bg03.png",
    "UI_zukan_letter_bg04.png", "UI_zukan_letter_bg05.png", "UI_zukan_letter_bg06.png",
};
// Letter paper of each customer entry, as an index into kLetterPaper.
// clang-format off
const int kLetterPaperOf[GameManager::kCustomerTypes] = {
    0, 0, 0, 0, 1, 0, 2, 2, 0, 0,  // 0-9
    0, 2, 2, 0, 0, 2, 0, 4, 2, 0,  // 10-19
    0, 0, 3, 2, 0, 0, 0, 0, 5, 0,  // 20-29
};
// clang-format on

std::string Format(const char* pattern, int n) {
    // The pattern must take exactly one int. A longer result would be cut to 63 characters; the
    // names built here, such as "cha_30_01.png", are far shorter.
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// Picture names of the 66 entries; built once, never changed, so the
// catalogue can keep pointers into it.
const std::vector<std::string>& ImageNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // The order of the two loops is the entry order: customers at 0..29, then memory items
        // from 30. InitZukanData goes through all 66 entries, so COmoide has to supply 36 rows.
        for (int t = 0; t < kFirstItemEntry; ++t) v.push_back(Format("cha_%02d_01.png", t + 1));
        for (int k = 0; k < COmoide::kTableRows; ++k) v.push_back(COmoide::GetOmoideData(k).image);
        return v;
    }();
    return names;
}

// Fills everything but saveKey and starRank, which InitZukanData adds. Texts and files count from
// 1: t = 4 gives "CHA05_TITLE" and paper index 1, "UI_zukan_letter_bg02.png".
ZukanData CustomerEntry(int t) {
    ZukanData d;
    d.image = ImageNames()[t].c_str();
    d.title = LocalizedCString(Format("CHA%02d_TITLE", t + 1).c_str());
    d.letterImage = kLetterPaper[kLetterPaperOf[t]];
    d.detail = LocalizedCString(Format("CHA%02d_DETAIL", t + 1).c_str());
    d.isCharacter = true;
    return d;
}

// Here k counts memory items from 0, so k = 0 is entry 30, with the text key "UI_ZUKAN01_TITLE".
ZukanData ItemEntry(int k) {
    ZukanData d;
    d.image = ImageNames()[kFirstItemEntry + k].c_str();
    d.title = LocalizedCString(Format("UI_ZUKAN%02d_TITLE", k + 1).c_str());
    d.letterImage = "0";
    d.detail = LocalizedCString(Format("UI_ZUKAN%02d_DETAIL", k + 1).c_str());
    d.isCharacter = false;
    return d;
}

}  // namespace

const char* GameManager::CollectionKey(int index) {
    // Static, so the pointers handed out stay valid and can be kept in ZukanData::saveKey.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> v;
        for (int i = 0; i < kZukanEntries; ++i) {
            // Entries 24 and 25 are stored under each other's numbers.
            int n = i == 24 ? 26 : i == 25 ? 25 : i + 1;
            // These names identify ownership in existing saves; changing one would lose that entry
            // for players who have it. Entry 0 is "isGetCollection1".
            v.push_back("isGetCollection" + std::to_string(n));
        }
        return v;
    }();
    // The index is not checked; it must be within 0..kZukanEntries - 1.
    return keys[index].c_str();
}

void GameManager::InitZukanData() {
    for (int i = 0; i < kZukanEntries; ++i) {
        ZukanData d = i < kFirstItemEntry ? CustomerEntry(i) : ItemEntry(i - kFirstItemEntry);
        d.saveKey = CollectionKey(i);
        d.starRank = kStarRank[i];
        // Entries fill the pages row by row; SaveIsGetCollection turns page and slot back into the
        // same entry number.
        zukanData[i / kZukanSlots][i % kZukanSlots] = d;
    }
}

ZukanData GameManager::GetCollectionInfo(int page, int slot) const {
    if (page < 0 || page >= kZukanPages || slot < 0 || slot >= kZukanSlots) {
        eng::logTag("GameManager", "no collection entry at page %d slot %d", page, slot);
        // A bad position gives a blank entry whose texts are empty strings, so the caller can
        // still read them.
        return ZukanData();
    }
    return zukanData[page][slot];
}

void GameManager::SaveCustomerDedeat(int type) {
    if (type < 0 || type >= kCustomerTypes)
        return;
    // Each tap counts toward at most one memory item: the first that fits.
    for (int i = 0; i < COmoide::kTableRows; ++i) {
        const COmoide::OmoideData& row = COmoide::GetOmoideData(i);
        // Items whose event has not reached the required level are passed over, so a later row may
        // take the tap.
        if (GetEventLv(row.eventType) < row.eventLv)
            continue;
        const int* c = row.customers;
        if (c[0] != type && c[1] != type && c[2] != type)
            continue;
        // Reached only when a row fits. A tap that fits no row leaves this count alone but still
        // earns friend points below.
        customerTapNum[type] = AddToCount(customerTapNum[type], 1, kCountMax);
        break;
    }
    const CCustomer::CustomerData& data = CCustomer::GetCustomerData(type);
    // Kept from before the gain, so that a notice appears only on the tap that crosses a
    // threshold, not on later taps above it.
    float before = friendPoint[type];
    // A rarity outside 0..2 earns the gain of rarity 0.
    float gain = kFriendGain[data.rarity >= 0 && data.rarity < 3 ? data.rarity : 0];
    if (isEventAction && eventType == data.eventType) {
        int level = GetEventLv(eventType);
        // A level outside 0..4 uses the last multiplier. For example, rarity 1 at event level 2
        // gains 0.858 * 2.0 = 1.716 points.
        gain *= kEventMultiplier[level >= 0 && level < 5 ? level : 4];
    }
    friendPoint[type] += gain;
    float after = friendPoint[type];
    if (before < kFirstLetterPoints && after >= kFirstLetterPoints)
        NoticeCreate(CNotice::TYPE_LETTER);
    if (before < kSecondLetterPoints && after >= kSecondLetterPoints)
        NoticeCreate(CNotice::TYPE_LETTER);
}

// More than a getter: it can raise the points of entry 29 and create notices. The count is taken
// first, so a letter granted to her in this call appears only in the next call's result.
int GameManager::GetLetterCount() {
    int count = 0;
    for (float points : friendPoint) {
        count += (points >= kFirstLetterPoints ? 1 : 0) + (points >= kSecondLetterPoints ? 1 : 0);
    }
    float& girl = friendPoint[kGirlType];
    if (girl == 0.0f && count >= kLettersForGirlFirst) {
        NoticeCreate(CNotice::TYPE_LETTER);
        girl = kFirstLetterPoints;
    }
    // Exact comparison works because her points are assigned from this same constant. The other 29
    // customers give at most 58 letters, so passing 58 takes all of theirs plus her own first,
    // which is not yet counted in the call that grants it.
    if (girl == kFirstLetterPoints && count > kLettersForGirlSecond) {
        NoticeCreate(CNotice::TYPE_LETTER);
        bool allItems = true;
        // Looks at memory items only, entries 30..65.
        for (int i = kFirstItemEntry; i < kZukanEntries; ++i) allItems = allItems && isCollection[i];
        if (allItems)
            girl = kSecondLetterPoints;
    }
    return count;
}

bool GameManager::GetZukanNewMark() const {
    for (int i = 0; i < kZukanEntries; ++i) {
        if (!isCollection[i])
            continue;
        if (!isNewMark[i])
            return true;
        // The letter flags and friend points exist for customers only, so memory items must leave
        // before those arrays are indexed.
        if (i >= kFirstItemEntry)
            continue;
        // A letter counts as new once its points are reached and until SaveSetIsLetterNewMark sets
        // its flag.
        if (!isLetterNewMark1[i] && friendPoint[i] >= kFirstLetterPoints)
            return true;
        if (!isLetterNewMark2[i] && friendPoint[i] >= kSecondLetterPoints)
            return true;
    }
    return false;
}
