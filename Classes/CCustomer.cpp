// CCustomer: the customer table and the parts of the customer that the
// game state relies on.
#include "CCustomer.h"

#include "GameManager.h"
#include "JsonWriter.h"

namespace {

// clang-format off
// One row per customer type: price, shop, shopLv, rarity, weight, eventType.
const CCustomer::CustomerData customerData[CCustomer::kTableRows] = {
    {  25,   1,     1,     1,     11,       1},  // 0 Hanatare
    {  25,   0,     1,     1,     11,       0},  // 1 Taisho
    {  25,   2,     1,     0,      9,       4},  // 2 Debuthin
    { 100,   0,     5,     0,      8,       3},  // 3 Shusai
    {  25,   1,     2,     0,      3,       2},  // 4 Mushi
    {  60,   2,     1,     2,     15,       0},  // 5 Huehuki
    {  80,   0,     3,     1,      5,       0},  // 6 Deko
    {  80,   2,     4,     0,      6,       2},  // 7 Okame
    {  25,   1,     1,     0,     11,       3},  // 8 Reman
    {  40,   3,     1,     1,     11,       4},  // 9 Kumityo
    {  50,   4,     3,     0,      6,       3},  // 10 Shatyo
    { 400,   3,     5,     2,      8,       1},  // 11 Warashi
    {  25,   0,     1,     0,      9,       0},  // 12 BonOdori
    {  40,   1,     3,     0,      6,       4},  // 13 Kouen
    { 160,   4,     5,     1,      8,       4},  // 14 Tantei
    { 120,   1,     4,     1,      6,       1},  // 15 Miko
    { 160,   2,     5,     1,      8,       2},  // 16 Kannushi
    { 200,   4,     4,     2,      6,       1},  // 17 Katyan
    {  80,   0,     4,     0,      6,       2},  // 18 Mama
    {  25,   2,     2,     0,      3,       3},  // 19 Monoshiri
    {  25,   3,     2,     0,      3,       3},  // 20 Namahage
    {  25,   3,     1,     1,     11,       1},  // 21 Sukejii
    {  40,   4,     2,     1,      5,       2},  // 22 Batyan
    { 400,   1,     5,     2,      8,       0},  // 23 Maiko
    {  80,   2,     3,     1,      5,       1},  // 24 Sakaya
    {  25,   4,     1,     0,      9,       2},  // 25 Touryo
    {  40,   3,     3,     0,      6,       0},  // 26 Yanki
    {  80,   0,     2,     2,      7,       3},  // 27 Zyunsa
    {  80,   3,     4,     0,      6,       4},  // 28 Komainu
    {  25,   4,     1,     0,      1,       4},  // 29 the girl, never walks
};
// clang-format on

}  // namespace

const CCustomer::CustomerData& CCustomer::GetCustomerData(int type) {
    return customerData[type >= 0 && type < kTableRows ? type : 0];
}

CCustomer::CCustomer(bool isUp, int type, bool isLoad) : isUp(isUp), customerType(type) {
    if (!isLoad)
        GameManager::GetInstance()->SaveNowCustomerNum(isUp, 1);
}

void CCustomer::Update(float) {}
void CCustomer::OnTouchBegan(const eng::Vec2&) {}
void CCustomer::OnTouchMoved(const eng::Vec2&) {}
void CCustomer::OnTouchEnded(const eng::Vec2&) {}
void CCustomer::RemoveSprite() {}

void CCustomer::DumpFields(JsonWriter& w) const {
    w.Field("type", customerType).Field("state", moveState);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isUp", isUp).Field("isCanDelete", isCanDelete);
}
