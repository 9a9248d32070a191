// COmoide: the memory-piece table and the parts of the piece that the game
// state relies on.
#include "actors/COmoide.h"

#include "debug/JsonWriter.h"

namespace {

// clang-format off
// One row per piece: image, eventType, eventLv, rarity, customers, visitsNeeded, weight.
const COmoide::OmoideData omoideData[COmoide::kTableRows] = {
    {"UI_zukan01.png", 0, 0, 0, { 0, 12, 29}, 12, 1},
    {"UI_zukan02.png", 0, 0, 0, { 0, 12, 29}, 18, 1},
    {"UI_zukan03.png", 1, 3, 1, { 0, 12, 19}, 12, 2},
    {"UI_zukan04.png", 0, 1, 0, { 1, 11, 25},  6, 1},
    {"UI_zukan05.png", 0, 2, 0, {13, 16, 25}, 12, 1},
    {"UI_zukan06.png", 1, 1, 1, {10, 13, 19}, 18, 1},
    {"UI_zukan07.png", 0, 3, 0, {14, 15, 22},  6, 1},
    {"UI_zukan08.png", 1, 0, 0, { 2, 14, 22}, 12, 1},
    {"UI_zukan09.png", 1, 2, 1, { 2, 14, 22}, 18, 1},
    {"UI_zukan10.png", 1, 0, 0, {15, 17, 28},  6, 1},
    {"UI_zukan11.png", 0, 3, 1, {15, 17, 27},  6, 1},
    {"UI_zukan12.png", 1, 2, 2, { 6, 20, 25}, 30, 1},
    {"UI_zukan13.png", 1, 1, 0, { 4, 19, 24},  6, 1},
    {"UI_zukan14.png", 1, 2, 0, { 7, 17, 24},  6, 1},
    {"UI_zukan15.png", 2, 0, 1, {23, 26, 27}, 18, 1},
    {"UI_zukan16.png", 2, 0, 0, {11, 16, 26},  6, 1},
    {"UI_zukan17.png", 2, 1, 0, {11, 16, 26},  6, 1},
    {"UI_zukan18.png", 2, 3, 1, { 4, 18, 26}, 12, 1},
    {"UI_zukan19.png", 2, 2, 0, { 6, 18, -1}, 12, 1},
    {"UI_zukan20.png", 2, 1, 0, { 6, 18, -1},  6, 1},
    {"UI_zukan21.png", 3, 1, 1, { 1,  2, -1}, 12, 1},
    {"UI_zukan22.png", 3, 0, 0, { 7, 28, -1},  6, 1},
    {"UI_zukan23.png", 3, 0, 1, { 7, 28, -1},  6, 1},
    {"UI_zukan24.png", 3, 2, 2, { 1, 19, -1}, 30, 1},
    {"UI_zukan25.png", 3, 2, 0, { 5,  8, -1},  6, 1},
    {"UI_zukan26.png", 2, 3, 0, { 5,  8, -1}, 12, 1},
    {"UI_zukan27.png", 3, 3, 1, { 5,  8, -1}, 18, 2},
    {"UI_zukan28.png", 3, 2, 0, { 3,  9, -1},  6, 1},
    {"UI_zukan29.png", 4, 0, 0, { 3,  9, -1}, 12, 1},
    {"UI_zukan30.png", 4, 2, 1, { 4, 21, -1}, 18, 1},
    {"UI_zukan31.png", 4, 0, 0, {10, 23, -1},  6, 1},
    {"UI_zukan32.png", 4, 1, 0, {10, 23, -1}, 12, 1},
    {"UI_zukan33.png", 4, 1, 1, { 3, 24, -1},  6, 1},
    {"UI_zukan34.png", 4, 2, 0, {20, 21, -1},  6, 1},
    {"UI_zukan35.png", 4, 3, 1, {20, 21, -1}, 12, 1},
    {"UI_zukan36.png", 4, 3, 2, { 9, 27, -1}, 30, 1},
};
// clang-format on

}  // namespace

const COmoide::OmoideData& COmoide::GetOmoideData(int index) {
    return omoideData[index >= 0 && index < kTableRows ? index : 0];
}

COmoide::COmoide(const eng::Vec2& point, bool isUp, int index)
    : position(point + eng::Vec2(0.0f, isUp ? 1136.0f : 0.0f)), index(index) {}

void COmoide::Update(float) {}

void COmoide::DumpFields(JsonWriter& w) const {
    w.Field("type", index).Field("state", isMoveUp ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isCanDelete", isCanDelete);
}
