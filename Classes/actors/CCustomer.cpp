// CCustomer: the customer table, the tap sounds, construction, the frame
// update with its dispatch to the movement patterns, the sprite's life and
// the state-dump fields. Set-up, touch and exit are in CCustomerSetup.cpp,
// CCustomerTouch.cpp and CCustomerExit.cpp.
#include "actors/CCustomer.h"

#include <functional>

#include "actors/ActorSprite.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"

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

// Tap sound per walking type.
const char* const tapSe[CCustomer::kWalkingTypes] = {
    "SYS_005_a.mp3", "SYS_005_c.mp3", "SYS_005_d.mp3", "SYS_005_c.mp3", "SYS_005_c.mp3",  //  0.. 4
    "SYS_005_e.mp3", "SYS_005_b.mp3", "SYS_005_b.mp3", "SYS_005_i.mp3", "SYS_005_k.mp3",  //  5.. 9
    "SYS_005_j.mp3", "SYS_005_b.mp3", "SYS_005q.mp3",  "SYS_005_j.mp3", "SYS_005_e.mp3",  // 10..14
    "SYS_005q.mp3",  "SYS_005_m.mp3", "SYS_005_a.mp3", "SYS_005p.mp3",  "SYS_005_m.mp3",  // 15..19
    "SYS_005_d.mp3", "SYS_005_d.mp3", "SYS_005_a.mp3", "SYS_005q.mp3",  "SYS_005_m.mp3",  // 20..24
    "SYS_005_j.mp3", "SYS_005_i.mp3", "SYS_005_i.mp3", "SYS_005_f.mp3",                   // 25..28
};
// clang-format on

const float kWalkerZ = 20.0f;    // added to the depth rate of walkers
const float kFloaterZ = 120.0f;  // free types float above the walkers
const float kZOffset = 250.0f;

}  // namespace

// With kUpperShift added, the same area on the upper street spans y 1386 to 2022.
const eng::Vec2 CCustomer::freeMoveMin(25.0f, 250.0f);
const eng::Vec2 CCustomer::freeMoveMax(615.0f, 886.0f);

const CCustomer::CustomerData& CCustomer::GetCustomerData(int type) {
    // The test uses kTableRows, not kWalkingTypes, so type 29 still gets its own row, while -1 and
    // 30 both read row 0.
    return customerData[type >= 0 && type < kTableRows ? type : 0];
}

const char* CCustomer::GetTapSe(int type) {
    return type >= 0 && type < kWalkingTypes ? tapSe[type] : "";
}

// Corrects the type first, since it picks the picture, the start position and later the pattern.
// Then come the random draws, the sprite, the start position and the depth, each step relying on
// the ones before it.
CCustomer::CCustomer(bool isUp, int type, bool isLoad) : isUp(isUp), customerType(type) {
    GameManager* g = GameManager::GetInstance();
    // A type outside the walking range would index the pattern and sound
    // tables; the loader repairs stored types, so this only guards callers.
    if (customerType < 0 || customerType >= kWalkingTypes) {
        eng::logTag("CCustomer", "customer type %d is not a walking type; type 0 walks instead", type);
        // Type 29 ends up here too: it has a row in customerData but no movement pattern, tap
        // sound or exit row.
        customerType = 0;
    }
    // Every draw takes the next value from the random source, so changing the order of these lines
    // changes which field receives which value.
    flagD = DrawFlag();
    flagC = DrawFlag();
    flagA = DrawFlag();
    // The float arguments ask for a real number; whole-number draws elsewhere pass ints.
    changeTime = g->GetRandom(5.0f, 10.0f);
    flagB = DrawFlag();
    // The collection is addressed in groups of six: type 16 gives group 2, entry 4.
    ZukanData entry = g->GetCollectionInfo(customerType / 6, customerType % 6);
    sprite = eng::Sprite::create(entry.image);
    // This reference belongs to the customer, apart from the one the scene takes in addChild, and
    // is held until RemoveSprite.
    sprite->retain();
    if (IsFreeType())
        FreeMoveInitPosition();
    else
        PointMoveInitPosition();
    SetupType();
    // Must come after the start position is chosen and before the depth is set, because ZOrderBase
    // reads the height of the sprite, not of the customer.
    PlaceSprite();
    if (CGameMain* scene = g->GetMainScene())
        scene->addChild(sprite);
    isCanDelete = false;
    sprite->setGlobalZOrder(ZOrderBase() + kWalkerZ);
    if (!isLoad)
        g->SaveNowCustomerNum(isUp, 1);
}

CCustomer::~CCustomer() {
    RemoveSprite();
}

// The pattern moves the customer, the sprite follows, and the depth is taken from the new height.
// The timers advance after the pattern, so it sees lifeTime 0 on the first frame, and an animTime
// it resets to 0 stands at dt when the frame ends.
void CCustomer::Update(float dt) {
    // ZOrderBase uses the sprite without a check of its own, so a customer whose sprite is gone
    // must stop here.
    if (isCanDelete || !sprite)
        return;
    RunPattern(dt);
    PlaceSprite();
    lifeTime += dt;
    animTime += dt;
    // A leaving customer keeps the fixed depth SetOutInit gave it; recomputing it here would
    // overwrite that on the next frame.
    if (moveState != kLeavingState)
        sprite->setGlobalZOrder(ZOrderBase() + (IsFreeType() ? kFloaterZ : kWalkerZ));
}

void CCustomer::RunPattern(float dt) {
    using Pattern = void (CCustomer::*)(float);
    // Indexed by type, so the order must match customerData, tapSe and the exit table. If
    // kWalkingTypes grows without a new entry here, the code still compiles but the last slot is a
    // null pointer, and calling through it is undefined.
    static constexpr Pattern patterns[kWalkingTypes] = {
        &CCustomer::MoveHanatare, &CCustomer::MoveTaisho,    &CCustomer::MoveDebuthin,
        &CCustomer::MoveShusai,   &CCustomer::MoveMushi,     &CCustomer::MoveHuehuki,
        &CCustomer::MoveDeko,     &CCustomer::MoveOkame,     &CCustomer::MoveReman,
        &CCustomer::MoveKumityo,  &CCustomer::MoveShatyo,    &CCustomer::MoveWarashi,
        &CCustomer::MoveBonOdori, &CCustomer::MoveKouen,     &CCustomer::MoveTantei,
        &CCustomer::MoveMiko,     &CCustomer::MoveKannushi,  &CCustomer::MoveKatyan,
        &CCustomer::MoveMama,     &CCustomer::MoveMonoshiri, &CCustomer::MoveNamahage,
        &CCustomer::MoveSukejii,  &CCustomer::MoveBatyan,    &CCustomer::MoveMaiko,
        &CCustomer::MoveSakaya,   &CCustomer::MoveTouryo,    &CCustomer::MoveYanki,
        &CCustomer::MoveZyunsa,   &CCustomer::MoveKomainu,
    };
    // No range check is made here; the constructor has already brought the type into 0..28.
    std::invoke(patterns[customerType], this, dt);
}

void CCustomer::RemoveSprite() {
    ReleaseActorSprite(sprite);
}

// Moves the sprite at once, but its depth stays as it was until the next Update.
void CCustomer::SetPositionForTest(const eng::Vec2& p) {
    position = p;
    PlaceSprite();
}

// The scroll is added only to the sprite, so position stays in street coordinates and patterns can
// compare it with goals whatever the scroll is.
void CCustomer::PlaceSprite() {
    if (sprite)
        sprite->setPosition(position.x, position.y + GameManager::GetInstance()->GetScreenVectorY());
}

// The height read here includes the scroll, so the result is current only after PlaceSprite has
// run in the same frame.
float CCustomer::ZOrderBase() const {
    return GameManager::GetScaleZRate(sprite->getPositionY(), false, kZOffset);
}

// Decides the way in and the depth only; the pattern is chosen by type in RunPattern. A new free
// type must be added here or it would start as a waypoint walker.
bool CCustomer::IsFreeType() const {
    return customerType == 11 || customerType == 20 || customerType == 21 || customerType == 28;
}

void CCustomer::DumpFields(JsonWriter& w) const {
    w.Field("type", customerType).Field("state", moveState);
    // Street coordinates, so the dumped values do not depend on how far the screen is scrolled.
    w.Field("x", position.x).Field("y", position.y);
    w.Field("subState", subState).Field("isUp", isUp).Field("isCanDelete", isCanDelete);
    w.Field("pointIndex", pointIndex).Field("goalX", goalPosition.x).Field("goalY", goalPosition.y);
    w.Field("flagA", flagA).Field("flagB", flagB).Field("flagC", flagC).Field("flagD", flagD);
    w.Field("speed", speed).Field("actionRoll", actionRoll);
}
