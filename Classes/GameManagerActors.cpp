// GameManager: the fixed actor tables (creation into the first free slot,
// per-frame update, deletion) and the entry points of customer arrival and
// the day cycle. The arrival and day-change rules themselves come with the
// spawner; until then those entry points leave the state as it is.
#include "CCustomer.h"
#include "CEffect.h"
#include "CFeverChara.h"
#include "CFireworksManager.h"
#include "CHelp.h"
#include "CMoney.h"
#include "CNotice.h"
#include "COmoide.h"
#include "GameManager.h"

namespace {

// Index of the first null slot, or -1 when the table is full.
template <typename T, int N>
int FirstFree(T* (&table)[N]) {
    // The lowest free index wins, so a slot emptied earlier is reused before higher ones. Callers
    // must check for -1 before indexing.
    for (int i = 0; i < N; ++i) {
        if (!table[i])
            return i;
    }
    return -1;
}

// Takes the pointer by reference so that the table slot itself becomes null and counts as free
// again. RemoveSprite has to run first, while the object still exists.
template <typename T>
void RemoveAndDelete(T*& actor) {
    if (!actor)
        return;
    actor->RemoveSprite();
    delete actor;
    actor = nullptr;
}

// Update, then delete whatever reports it is finished (effects, notices, shells).
template <typename T, int N>
void UpdateTable(T* (&table)[N], float dt) {
    // Deleting inside the loop is fine because the table is a fixed array and nothing shifts. An
    // actor that finishes during its Update is gone in the same frame, and its slot is free for
    // the next creation.
    for (T*& actor : table) {
        if (!actor)
            continue;
        actor->Update(dt);
        if (actor->GetIsCanDelete())
            RemoveAndDelete(actor);
    }
}

// For actor types that have a RemoveSprite method; the other types need DeleteTableNoSprite.
template <typename T, int N>
void DeleteTable(T* (&table)[N]) {
    for (T*& actor : table) RemoveAndDelete(actor);
}

// Coins and memory pieces drop their sprites in their destructors.
template <typename T, int N>
void DeleteTableNoSprite(T* (&table)[N]) {
    for (T*& actor : table) {
        // Deleting a null pointer does nothing, so empty slots need no test.
        delete actor;
        actor = nullptr;
    }
}

}  // namespace

// Leaves each table touched here empty and the single pointers null, so actors can be created
// again straight afterwards. The guide has no RemoveSprite and is deleted directly.
void GameManager::DeleteAllActors() {
    delete help;
    help = nullptr;
    DeleteTable(upCustomers);
    DeleteTable(downCustomers);
    DeleteTableNoSprite(moneys);
    DeleteTableNoSprite(omoides);
    RemoveAndDelete(feverChara);
    DeleteTable(notices);
    DeleteTable(moneyEffects);
    DeleteTable(omoideEffects);
    DeleteTable(starEffects);
    DeleteTable(fireworks);
}

// Both streets are updated before anything is deleted, so no customer disappears while others are
// still being updated. The lower street goes first.
void GameManager::UpdateCustomer(float dt) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->Update(dt);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->Update(dt);
    }
    DelCustomer();
}

void GameManager::CreateCustomer() {}
void GameManager::CreateSearch() {}
void GameManager::CreateEndTimeCustomer() {}

// Customers report through CanDelete rather than GetIsCanDelete, so UpdateTable does not fit them.
// The loops take references because the slots have to be cleared.
void GameManager::DelCustomer() {
    for (CCustomer*& c : downCustomers) {
        if (c && c->CanDelete())
            RemoveAndDelete(c);
    }
    for (CCustomer*& c : upCustomers) {
        if (c && c->CanDelete())
            RemoveAndDelete(c);
    }
}

// Every customer under the finger reacts: there is no early stop.
void GameManager::OnTouchBeganCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchBegan(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchBegan(point);
    }
}

// Moves go to customers on both streets, including those the touch did not start on; which
// customer is being touched is not tracked here.
void GameManager::OnTouchMovedCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchMoved(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchMoved(point);
    }
}

void GameManager::OnTouchEndedCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchEnded(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchEnded(point);
    }
}

// At most one fever character exists at a time, and none is created while fever time is running. A
// refused call changes nothing.
void GameManager::CreateFeverChara() {
    if (!feverChara && !isFeverTime)
        feverChara = new CFeverChara();
}

void GameManager::UpdateFeverChara(float dt) {
    if (feverChara)
        feverChara->Update(dt);
    // Checked after the update, so a character that finishes in this frame is removed in this
    // frame. DelFeverChara does its own null test.
    DelFeverChara();
}

void GameManager::DelFeverChara() {
    if (feverChara && feverChara->CanDelete())
        RemoveAndDelete(feverChara);
}

void GameManager::OnTouchBeganFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchBegan(point);
}

void GameManager::OnTouchMovedFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchMoved(point);
}

void GameManager::OnTouchEndedFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchEnded(point);
}

// The type is also the slot index, so there is at most one banner of each type. While banner 1 is
// showing, another request for type 1 is dropped, and with it the save that the CNotice
// constructor would make.
void GameManager::NoticeCreate(int type) {
    if (type < 0 || type >= kNoticeSlots || notices[type])
        return;
    notices[type] = new CNotice(static_cast<CNotice::TYPE>(type));
}

void GameManager::UpdateNotice(float dt) {
    UpdateTable(notices, dt);
}

// With the table full the flash is skipped and no running one is cut short.
void GameManager::MoneyEffectCreate(const eng::Vec2& p) {
    int i = FirstFree(moneyEffects);
    if (i >= 0)
        moneyEffects[i] = new CEffect(CEffect::TYPE_MONEY, p, 221.0f, "0");
}

void GameManager::OmoideEffectCreate(const eng::Vec2& p, const char* image) {
    int i = FirstFree(omoideEffects);
    // A null image is accepted: the CEffect constructor stores it as an empty string.
    if (i >= 0)
        omoideEffects[i] = new CEffect(CEffect::TYPE_OMOIDE, p, 221.0f, image);
}

void GameManager::StarEffectCreate(const eng::Vec2& p) {
    int i = FirstFree(starEffects);
    // Stars get depth 285, above the 221 of the coin and memory piece flashes, so they are drawn
    // over them.
    if (i >= 0)
        starEffects[i] = new CEffect(CEffect::TYPE_STAR, p, 285.0f, "0");
}

void GameManager::UpdateMoneyEffect(float dt) {
    UpdateTable(moneyEffects, dt);
}
void GameManager::UpdateOmoideEffect(float dt) {
    UpdateTable(omoideEffects, dt);
}
void GameManager::UpdateStarEffect(float dt) {
    UpdateTable(starEffects, dt);
}

// Takes a slot index, not a coin. An index outside the table is ignored, an empty slot is
// harmless, and the freed slot can be filled again.
void GameManager::DelMoney(int i) {
    if (i < 0 || i >= kMoneySlots)
        return;
    delete moneys[i];
    moneys[i] = nullptr;
}

void GameManager::DelOmoide(int i) {
    if (i < 0 || i >= kOmoideSlots)
        return;
    delete omoides[i];
    omoides[i] = nullptr;
}

void GameManager::CreateHelp() {
    // A second guide would leak the first one.
    if (!help)
        help = new CHelp();
}

// Clearing the pointer matters as much as the delete: CreateHelp makes a new guide only when it is
// null.
void GameManager::DelHelp() {
    delete help;
    help = nullptr;
}

// The timer runs only while isCountSe is set and clears it once more than 0.1 seconds have passed.
// With dt 0.04 the sums are 0.04, 0.08 and 0.12, so the third call clears it. The timer restarts
// from zero for the next use.
void GameManager::OffIsCountSe(float dt) {
    if (!isCountSe)
        return;
    countSeTimer += dt;
    if (countSeTimer > 0.1f) {
        isCountSe = false;
        countSeTimer = 0.0f;
    }
}

void GameManager::SetDayChange() {}
void GameManager::DayChangeUpdate(float) {}
void GameManager::CreateFireworks(float) {}

void GameManager::UpdateFireworks(float dt) {
    UpdateTable(fireworks, dt);
}
