// MoneyLedger: reading the wallet, and the rules each change must follow.
#include "debug/MoneyLedger.h"

#include <algorithm>
#include <iterator>

#include "actors/CMoney.h"

namespace {

const int kCoinValue = 25;
const int kMoneyCap = 999999;
// What stall level L -> L + 1 costs, L = 0..4.
const int kStallPrices[] = {1000, 2000, 3000, 5000, 10000};
// What event level L -> L + 1 costs, L = 0..3.
const int kEventLevelPrices[] = {2000, 3000, 5000, 10000};
const int kEventStartPrice = 250;

std::string Text(const char* what, long long a, long long b) {
    return std::string(what) + " (" + std::to_string(a) + " against " + std::to_string(b) + ")";
}

// The level step from a to b, priced from the table; -1 for a step that no
// purchase makes.
int StepPrice(int a, int b, const int* prices, int count) {
    if (b == a)
        return 0;
    if (b != a + 1 || a < 0 || a >= count)
        return -1;
    return prices[a];
}

}  // namespace

MoneyLedger::MoneyLedger() {
    GameManager::SetMoneyListener([this](int amount, int before) {
        calls.push_back({amount, before, GameManager::GetInstance()->GetMoney()});
    });
}

MoneyLedger::~MoneyLedger() {
    GameManager::SetMoneyListener(nullptr);
}

MoneyLedger::Wallet MoneyLedger::Read() {
    GameManager* gm = GameManager::GetInstance();
    Wallet w;
    w.money = gm->GetMoney();
    w.wait = gm->GetWaitMoney();
    w.now = GameManager::GetRealTime();
    for (int i = 0; i < GameManager::kShopCount; ++i) w.shop[i] = gm->GetShopLv(i);
    for (int i = 0; i < GameManager::kEventCount; ++i) w.event[i] = gm->GetEventLv(i);
    w.eventOn = gm->GetIsEventAction();
    w.eventStart = gm->GetEventStartTime();
    w.eventType = gm->GetEventType();
    for (int i = 0; i < GameManager::kMoneySlots; ++i) {
        if (const CMoney* coin = gm->GetMoneyPtr(i))
            w.coins.insert(coin);
    }
    return w;
}

std::string MoneyLedger::Check() {
    if (!GameManager::GetInstance()->GetIsLoadEnd()) {
        calls.clear();
        return "";
    }
    Wallet w = Read();
    if (!open)
        return Open(w);
    std::string fault = CheckCalls(w);
    if (fault.empty())
        fault = CheckCoins(w);
    if (fault.empty())
        fault = CheckPurchases(w);
    if (fault.empty())
        fault = CheckBalance(w);
    last = std::move(w);
    calls.clear();
    return fault;
}

// The first account starts from the money loaded; after a restart the load
// must give what the quit saved.
std::string MoneyLedger::Open(const Wallet& w) {
    open = true;
    calls.clear();
    last = w;
    if (!everOpened) {
        everOpened = true;
        start = w.money + w.wait;
        return "";
    }
    if (w.money != carried || w.wait != 0 || !w.coins.empty())
        return Text("money: the load does not give what the quit saved", w.money, carried);
    return "";
}

void MoneyLedger::Close() {
    if (!open)
        return;
    Wallet w = Read();
    long long total = static_cast<long long>(w.money) + w.wait;
    carried = static_cast<int>(std::clamp<long long>(total, 0, kMoneyCap));
    capLoss += total - carried;
    open = false;
}

// Every call chains from the last balance to this one, and each adds as the
// wallet does: capped above, never below zero.
std::string MoneyLedger::CheckCalls(const Wallet& w) const {
    int balance = last.money;
    for (const Call& c : calls) {
        if (c.before != balance)
            return Text("money: changed without AddMoney", c.before, balance);
        long long sum = static_cast<long long>(c.before) + c.amount;
        long long expected = c.amount >= 0 ? std::min<long long>(sum, kMoneyCap) : sum;
        if (c.after != expected || c.after < 0 || c.after > kMoneyCap)
            return Text("money: AddMoney gave a wrong balance", c.after, expected);
        balance = c.after;
    }
    if (w.money != balance)
        return Text("money: changed without AddMoney", w.money, balance);
    return "";
}

// Coins are made by taps (earned) and pay 25 each as they reach the wallet.
std::string MoneyLedger::CheckCoins(const Wallet& w) {
    std::vector<const CMoney*> gone, made;
    std::set_difference(last.coins.begin(), last.coins.end(), w.coins.begin(), w.coins.end(),
                        std::back_inserter(gone));
    std::set_difference(w.coins.begin(), w.coins.end(), last.coins.begin(), last.coins.end(),
                        std::back_inserter(made));
    std::string fault = CheckCredits(gone.size());
    earned += static_cast<long long>(kCoinValue) * made.size();
    long long inFlight = static_cast<long long>(kCoinValue) * w.coins.size();
    if (fault.empty() && w.wait != inFlight)
        return Text("money in flight differs from the coins on screen", w.wait, inFlight);
    return fault;
}

// One credit of 25 for each coin that reached the wallet; what the cap
// turned away of them is the only money lost.
std::string MoneyLedger::CheckCredits(size_t arrived) {
    long long credited = 0;
    size_t credits = 0;
    for (const Call& c : calls) {
        if (c.amount <= 0)
            continue;
        if (c.amount != kCoinValue)
            return Text("money: a credit that is no coin", c.amount, kCoinValue);
        credited += c.after - c.before;
        ++credits;
    }
    if (credits != arrived)
        return Text("money: coins reached the wallet but the credits differ", credits, arrived);
    capLoss += static_cast<long long>(kCoinValue) * credits - credited;
    return "";
}

// The price of every level bought between the last wallet and this one.
std::vector<int> MoneyLedger::ExpectedCharges(const Wallet& w, std::string& fault) const {
    std::vector<int> expected;
    LevelPrices(last.shop, w.shop, GameManager::kShopCount, kStallPrices, 5, "stall", expected, fault);
    LevelPrices(last.event, w.event, GameManager::kEventCount, kEventLevelPrices, 4, "event", expected,
                fault);
    return expected;
}

void MoneyLedger::LevelPrices(const int* before, const int* after, int n, const int* prices, int count,
                              const char* what, std::vector<int>& expected, std::string& fault) {
    for (int i = 0; i < n; ++i) {
        int price = StepPrice(before[i], after[i], prices, count);
        if (price < 0)
            fault = Text((std::string(what) + " level changed by no purchase").c_str(), after[i], before[i]);
        if (price > 0)
            expected.push_back(price);
    }
}

// Each charge buys exactly one thing and each purchase is charged.
std::string MoneyLedger::CheckPurchases(const Wallet& w) {
    std::string fault;
    std::vector<int> expected = ExpectedCharges(w, fault);
    std::vector<int> charged;
    for (const Call& c : calls) {
        if (c.amount < 0)
            charged.push_back(-c.amount);
    }
    if (fault.empty())
        fault = CheckEventStart(w, charged, expected);
    std::sort(expected.begin(), expected.end());
    std::sort(charged.begin(), charged.end());
    if (fault.empty() && expected != charged)
        fault = Text("money: charges do not match the purchases", charged.size(), expected.size());
    for (int price : charged) spent += price;
    return fault;
}

// An event start is the one charge of 250. A start of the same event at the
// second of the last one (or after a clock set back) shows only by its charge.
std::string MoneyLedger::CheckEventStart(const Wallet& w, const std::vector<int>& charged,
                                         std::vector<int>& expected) const {
    const bool startedNow = w.eventOn && w.eventStart == w.now;
    // A clock set back moves a running event's start back, never forward.
    const bool restarted =
        startedNow && (!last.eventOn || w.eventStart > last.eventStart || w.eventType != last.eventType);
    const bool paidStart = std::count(charged.begin(), charged.end(), kEventStartPrice) > 0;
    if (paidStart && !startedNow)
        return "money: 250 charged but no event started";
    if (restarted && !paidStart)
        return "an event started without its 250";
    if (paidStart)
        expected.push_back(kEventStartPrice);
    return "";
}

std::string MoneyLedger::CheckBalance(const Wallet& w) const {
    if (w.money < 0 || w.money > kMoneyCap)
        return Text("money out of 0..999999", w.money, kMoneyCap);
    long long lhs = static_cast<long long>(w.money) + w.wait + spent;
    long long rhs = start + earned - capLoss;
    if (lhs != rhs)
        return Text("money + in flight + spent differs from start + earned", lhs, rhs);
    return "";
}
