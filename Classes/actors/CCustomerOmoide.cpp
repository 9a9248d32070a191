// CCustomer: the memory-piece drop of a touched customer and the search
// for the pieces that may drop now.
#include <cstdint>

#include "actors/CCustomer.h"
#include "actors/COmoide.h"
#include "state/GameManager.h"

namespace {

const int kFirstPieceEntry = 30;  // collection entry of piece 0

// The first listed piece whose running weight sum reaches the draw; -1 if none.
int PickPiece(const int* list, int count, int draw) {
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += COmoide::GetOmoideData(list[k]).weight;
        if (draw <= sum)
            return list[k];
    }
    return -1;
}

int FirstFreeOmoideSlot(const GameManager* g) {
    for (int i = 0; i < GameManager::kOmoideSlots; ++i) {
        if (!g->GetOmoidePtr(i))
            return i;
    }
    return -1;
}

}  // namespace

void CCustomer::CreateOmoide() {
    GameManager* g = GameManager::GetInstance();
    searchCount = 0;
    searchWeight = 0;
    int r = g->GetRandom(0, 100);
    searchRarity = r < 80 ? 0 : (r < 98 ? 1 : 2);
    CreateSearch();
    if (searchCount == 0) {
        searchRarity = 0;
        CreateSearch();
    }
    int piece = PickPiece(searchList, searchCount, g->GetRandom(0, searchWeight));
    int slot = FirstFreeOmoideSlot(g);
    if (piece < 0 || slot < 0)
        return;
    // A piece already owned still took part in the draw: nothing drops.
    int entry = kFirstPieceEntry + piece;
    if (g->GetIsCollection(entry / 6, entry % 6))
        return;
    g->SetOmoide(slot, new COmoide(SpriteScreenPosition(), isUp, piece));
    g->SaveIsGetCollection(entry / 6, entry % 6);
    g->NoticeCreate(1);
}

void CCustomer::CreateSearch() {
    GameManager* g = GameManager::GetInstance();
    for (int i = 0; i < COmoide::kTableRows && searchCount < kSearchSlots; ++i) {
        const COmoide::OmoideData& row = COmoide::GetOmoideData(i);
        if (g->GetEventLv(row.eventType) < row.eventLv || searchRarity != row.rarity ||
            !g->GetIsEventRelease(row.eventType))
            continue;
        // Stored tap counts are not repaired on load: add them in 64 bits.
        int64_t visits = 0;
        for (int t : row.customers) {
            if (t >= 0)
                visits += g->GetIsCustomerTapNum(t);
        }
        if (visits < row.visitsNeeded)
            continue;
        searchList[searchCount++] = i;
        searchWeight += row.weight;
    }
}
