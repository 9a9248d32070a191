// The monkey's account of the wallet, in which every change of money has a
// cause: a coin that reached the wallet (25 each, paid by a tapped visitor),
// a stall or event level bought, an event started. At every check
//   money + money in flight + money spent = start + money earned
// where earned counts the coins made and the wallet's cap is the only loss.
// Prices are written out here by hand, not taken from the windows.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "state/GameManager.h"

class CMoney;

class MoneyLedger {
public:
    MoneyLedger();  // listens to every change of the game state's money
    ~MoneyLedger();
    MoneyLedger(const MoneyLedger&) = delete;
    MoneyLedger& operator=(const MoneyLedger&) = delete;

    // The game against the last check: "" or the broken rule. The account
    // opens at the first check after the game has loaded.
    std::string Check();
    // Before the game quits: coins in flight are saved as money.
    void Close();
    // The money the load must give after a Close.
    int GetCarried() const { return carried; }
    long long GetEarned() const { return earned; }
    long long GetSpent() const { return spent; }

private:
    struct Call {
        int amount, before, after;
    };
    struct Wallet {
        int money = 0, wait = 0;
        int64_t now = 0;
        int shop[GameManager::kShopCount] = {};
        int event[GameManager::kEventCount] = {};
        bool eventOn = false;
        int64_t eventStart = 0;
        int eventType = 0;
        std::set<const CMoney*> coins;
    };

    static Wallet Read();
    std::string Open(const Wallet& w);
    std::string CheckCalls(const Wallet& w) const;
    std::string CheckCoins(const Wallet& w);
    std::string CheckCredits(size_t arrived);
    std::string CheckPurchases(const Wallet& w);
    std::vector<int> ExpectedCharges(const Wallet& w, std::string& fault) const;
    static void LevelPrices(const int* before, const int* after, int n, const int* prices, int count,
                            const char* what, std::vector<int>& expected, std::string& fault);
    std::string CheckEventStart(const Wallet& w, const std::vector<int>& charged,
                                std::vector<int>& expected) const;
    std::string CheckBalance(const Wallet& w) const;

    std::vector<Call> calls;  // since the last check
    bool open = false;
    bool everOpened = false;
    Wallet last;
    long long start = 0, earned = 0, spent = 0, capLoss = 0;
    int carried = -1;  // money the next load must give; -1 before any Close
};
