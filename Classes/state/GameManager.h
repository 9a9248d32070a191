// The game-state singleton: progress, timers, the fixed actor tables, the
// collection catalogue, persistence, randomness and the geometry helpers.
// Arrival rules, the day cycle and the actors' own behaviour live with the
// actor classes and the later game-state sources.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng/Types.h"
#include "state/CRandom.h"
#include "state/ZukanData.h"

namespace eng {
class KeyValueStore;
class Node;
}  // namespace eng

class CGameMain;
class CHelp;
class CCustomer;
class CMoney;
class COmoide;
class CFeverChara;
class CUI;
class CNotice;
class CEffect;
class CFireworksManager;
struct GameManagerField;

class GameManager {
public:
    enum SCREEN_STATE : int32_t { SCREEN_OVERVIEW = 0, SCREEN_PLAY1 = 1, SCREEN_PLAY2 = 2 };

    static constexpr int kStreetSlots = 50;
    static constexpr int kMoneySlots = 256;
    static constexpr int kOmoideSlots = 36;
    static constexpr int kNoticeSlots = 3;
    static constexpr int kMoneyEffectSlots = 256;
    static constexpr int kOmoideEffectSlots = 36;
    static constexpr int kStarEffectSlots = 10;
    static constexpr int kFireworksSlots = 256;
    static constexpr int kShopCount = 5;
    static constexpr int kEventCount = 5;
    static constexpr int kWalkingTypes = 29;
    static constexpr int kCustomerTypes = 30;
    static constexpr int kZukanPages = 11;
    static constexpr int kZukanSlots = 6;
    static constexpr int kZukanEntries = kZukanPages * kZukanSlots;
    static constexpr int kMoneyMax = 999999;
    // Stored counts stay within 0..this: far beyond any play, and far enough
    // below the int range that growing them cannot overflow.
    static constexpr int kCountMax = 100000000;
    static constexpr float kFirstLetterPoints = 15.0f;
    static constexpr float kSecondLetterPoints = 37.0f;

    static GameManager* GetInstance();

    // Screen and scroll.
    SCREEN_STATE GetScreenState() const { return screenState; }
    void SetScreenState(SCREEN_STATE state);
    bool GetIsMoveScreen() const { return isMoveScreen; }
    void EndIsMoveScreen() { isMoveScreen = false; }
    float GetScreenVectorY() const { return screenVectorY; }
    void SetScreenVectorY(float y) { screenVectorY = y; }
    bool GetIsDayChange() const { return isDayChange; }
    void SetIsDayChange(bool b) { isDayChange = b; }
    bool GetIsGameMain() const { return isGameMain; }
    void SetIsGameMain() { isGameMain = true; }
    CGameMain* GetMainScene() const { return mainScene; }
    void SetMainScene(CGameMain* scene) { mainScene = scene; }
    bool GetIsOpenMenu() const { return isOpenMenu; }
    void SetIsOpenMenu(bool b) { isOpenMenu = b; }

    // Attraction, event and fever.
    bool GetCanCreateCustomer() const { return canCreateCustomer; }
    void SetCanCreateCustomer(bool b) { canCreateCustomer = b; }
    bool GetIsEventAction() const { return isEventAction; }
    void SetIsEventAction(bool b) { isEventAction = b; }
    bool GetIsFeverTime() const { return isFeverTime; }
    void SetIsFeverTime(bool b) { isFeverTime = b; }
    int GetCreateCustomerCount() const { return createCustomerCount; }
    void AddCreateCustomerCount(int n);
    void ResetCreateCustomerCount() { createCustomerCount = 1; }
    int GetCreateTimeMax() const { return createTimeMax; }
    void SetCreateTimeMax(int seconds);
    int GetCreateTiming() const;  // whole seconds, truncated toward zero
    void SetCreateTiming(float seconds) { createTiming = seconds; }
    int GetEventType() const { return eventType; }
    void SetEventType(int type) { eventType = type; }

    // Progress.
    int GetShopLv(int i) const;
    void AddShopLv(int i);
    int GetEventLv(int i) const;
    void AddEventLv(int i);
    bool GetIsEventRelease(int i) const;
    bool GetIsCollection(int page, int slot) const;
    float GetNowFriendPoint(int type) const;
    int GetIsCustomerTapNum(int type) const;
    bool GetSaveIsNewMark(int i) const;
    bool GetSaveIsLetterNewMark1(int type) const;
    bool GetSaveIsLetterNewMark2(int type) const;
    int GetNowZukanPage() const { return nowZukanPage; }
    int GetMoney() const { return money; }
    int GetWaitMoney() const { return waitMoney; }
    bool GetIsLoadEnd() const { return isLoadEnd; }
    bool GetIsCountSe() const { return isCountSe; }
    void OnIsCountSe() { isCountSe = true; }
    bool GetBgm() const { return bgm; }
    void SetBgm(bool b) { bgm = b; }
    bool GetSe() const { return se; }
    void SetSe(bool b) { se = b; }
    bool GetPush() const { return push; }
    void SetPush(bool b) { push = b; }
    bool GetIsReturnCreate() const { return isReturnCreate; }
    void SetIsReturnCreate(bool b) { isReturnCreate = b; }

    // Actor table access.
    CHelp* GetHelpPtr() const { return help; }
    CUI* GetUIData() const { return ui; }
    void SetUIData(CUI* hud) { ui = hud; }
    CCustomer* GetCustomerPtr(bool upper, int i) const;
    CMoney* GetMoneyPtr(int i) const;
    void SetMoney(int i, CMoney* coin);
    COmoide* GetOmoidePtr(int i) const;
    CNotice* GetNoticePtr(int type) const;
    void SetOmoide(int i, COmoide* piece);

    // Randomness and geometry.
    int GetRandom(int low, int high) { return random.GetRandom(low, high); }
    float GetRandom(float low, float high) { return random.GetRandom(low, high); }
    // Touch rectangle centred on the sprite's position; anchor, scale and
    // parent are not taken into account.
    static eng::Rect GetSpriteRect(const eng::Node* sprite, float fx, float fy);
    static float GetScaleZRate(float y, bool full, float offset);

    // Time: whole Unix seconds in 64 bits (within +-2^53); the differences
    // below are ints, saturated.
    static int64_t GetRealTime();
    void SetStartTime() { startTime = GetRealTime(); }
    int GetTime() const;
    int64_t GetSaveTime() const;
    int GetEndSecond() const;
    void SetCreateStartTime() { createStartTime = GetRealTime(); }
    int64_t GetCreateStartTime() const { return createStartTime; }
    int GetCreateElapsedTime() const;
    void SetEventStartTime() { eventStartTime = GetRealTime(); }
    int64_t GetEventStartTime() const { return eventStartTime; }
    int GetEventElapsedTime() const;
    // When arrivals stop: the attraction's end, or a running event's if later.
    int64_t ArrivalsEndTime() const;
    // Follows the wall clock forwards only: found earlier than `reference`
    // (the clock set back, a save from the future), the gap counts as no
    // time, so the running timers move back by it and keep what they had run.
    void FollowClock(int64_t reference);
    void SetFeverStartTime();
    int GetFeverTime() const;

    // Money.
    void AddMoney(int amount);
    void AddWaitMoney(int amount);

    // Persistence.
    // Every plain field with its store key, load range and new-game value.
    static const std::vector<GameManagerField>& Fields();
    void DataLoad();
    void DataSave();
    void SaveZukanPage(int delta);
    void SaveIsGetCollection(int page, int slot);
    void SaveSetIsNewMark(int i);
    void SaveSetIsLetterNewMark(int type, bool first);
    void SaveNowCustomerNum(bool upper, int delta);
    int LoadNowCustomerNum(bool lower);
    void SetCreateButton(int b);
    int GetCreateButton() const;
    void SaveEventIsRelease();

    // Keys read and written one at a time (GameManagerKeys.cpp); every write
    // is flushed at once.
    bool GetStoredBgm() const;  // before the load: the stored option, on at a first start
    bool GetStoredSe() const;
    bool GetIsStartHelp() const;  // the guide has been finished once
    void SetIsStartHelp();        // marks the guide finished
    int GetRevueCount() const;    // starts of the streets and returns, for the review prompt
    void AddRevueCount();         // one more, kept at INT_MAX once there
    void ResetRevueCount();
    bool GetIsRevue() const;  // the review prompt is answered for good
    void SetIsRevue(bool b);
    void CheckpointStore();  // the database file alone then holds every flushed write, synced

    // Collection catalogue and letters.
    static void InitZukanData();
    ZukanData GetCollectionInfo(int page, int slot) const;
    void SaveCustomerDedeat(int type);
    int GetLetterCount();
    bool GetZukanNewMark() const;

    // Customers and actor pools.
    void UpdateCustomer(float dt);
    bool CreateCustomer();  // false when no kind of visitor can come
    void CreateSearch();
    void CreateEndTimeCustomer();
    void DelCustomer();
    void OnTouchBeganCustomer(const eng::Vec2& point);
    void OnTouchMovedCustomer(const eng::Vec2& point);
    void OnTouchEndedCustomer(const eng::Vec2& point);
    void CreateFeverChara();
    void UpdateFeverChara(float dt);
    void DelFeverChara();
    void OnTouchBeganFeverChara(const eng::Vec2& point);
    void OnTouchMovedFeverChara(const eng::Vec2& point);
    void OnTouchEndedFeverChara(const eng::Vec2& point);
    // type is a CNotice::TYPE; a notice of a type is never stacked.
    void NoticeCreate(int type);
    void UpdateNotice(float dt);
    void MoneyEffectCreate(const eng::Vec2& p);
    void OmoideEffectCreate(const eng::Vec2& p, const char* image);
    void StarEffectCreate(const eng::Vec2& p);
    void UpdateMoneyEffect(float dt);
    void UpdateOmoideEffect(float dt);
    void UpdateStarEffect(float dt);
    // Coins, then memory pieces, slot by slot; one that is done frees its
    // slot in the same frame. UpdatePickups is the streets' frame for them:
    // coins, pieces, the three effect tables, then the count-sound throttle.
    void UpdateMoney(float dt);
    void UpdateOmoide(float dt);
    void UpdatePickups(float dt);
    // The fever character, or null when none is on the street.
    const CFeverChara* GetFeverCharaPtr() const { return feverChara; }
    void DelMoney(int i);
    void DelOmoide(int i);
    void CreateHelp();
    void DelHelp();
    void OffIsCountSe(float dt);

    // Day cycle and fireworks (GameManagerDay.cpp).
    void SetDayChange();
    void DayChangeUpdate(float dt);
    void CreateFireworks(float dt);
    void UpdateFireworks(float dt);
    CFireworksManager* GetFireworksPtr(int i) const;
    float GetDayChangeTimer() const { return dayChangeTimer; }
    int GetTapNum() const { return tapNum; }

    // Seams for the tests, the runner and the tools; the game calls none.
    static void DestroyInstanceForTest();  // the shipped game never destroys it
    // nullptr restores the wall clock; either way the offset below is cleared.
    static void SetRealTimeSource(std::function<int64_t()> source);
    // Added to whatever the source says; moves the game's clock on.
    static void AdvanceRealTime(int64_t seconds);
    void SeedRandom(uint32_t seed) { random.Seed(seed); }
    // Every live actor pointer sits in exactly one slot of one table.
    bool ValidateTables() const;
    // Debugging seams (the monkey, the save ledger); nullptr removes one.
    // Told of every AddMoney with its amount and the balance before it.
    static void SetMoneyListener(std::function<void(int amount, int before)> listener);
    // Told of every full save once its keys are written, just before it commits.
    static void SetSaveListener(std::function<void()> listener);

private:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    friend std::string DumpStateJson();

    void ResetRunFields();
    void DeleteAllActors();
    void LoadSavedGame();
    void LoadCustomers(bool upper);
    void KeepProgressBeforeNewGame();
    void StartNewGame();
    void LoadField(const GameManagerField& field);
    void WriteFieldElement(const GameManagerField& field, int index);
    void SaveCustomers(bool upper);
    // Arrival clock and the arrivals of the time away (GameManagerActors.cpp).
    void UpdateArrivalClock(float dt);
    void UpdateFeverArrival();
    void EndFeverTime();
    void CreateArrivals(int64_t n);
    void CreateFeverArrivals(int64_t n);
    int64_t EndTimeFeverExtra(int64_t saved);
    void ShiftTimers(int64_t seconds);
    bool GetIsStreetsFull() const;
    static const char* CollectionKey(int index);
    // The day cycle (GameManagerDay.cpp).
    int GetDayChangeIndex() const;
    void StartDayChange();
    void EndDayChange();
    void LaunchFireworks();

    static GameManager* mySingleton;
    static ZukanData zukanData[kZukanPages][kZukanSlots];

    SCREEN_STATE screenState = SCREEN_OVERVIEW;           // target scroll position of the streets
    SCREEN_STATE dayChangeReturnState = SCREEN_OVERVIEW;  // screen state after a day change; 2 after loading
    float feverCharaTimer = 0.0f;      // seconds of arrival time; the fever character comes at 300
    bool isFirstCreateTimeMax = true;  // true until the first arrival period is set

public:
    bool rewardGranted = false;     // the host reported a watched reward video; kept until the load
    bool feverCharaLeave = false;   // the reward prompt was answered: the fever character leaves
    bool showRewardPrompt = false;  // the fever character was tapped: show the reward prompt

private:
    CRandom random;                                      // the game's only random source
    eng::KeyValueStore* keyValueStore;                   // taken at construction
    int shopLevels[kShopCount] = {};                     // 0 = stall not built
    int eventLevels[kEventCount] = {};                   // 0..4
    int64_t startTime = 0;                               // Unix seconds when the main scene was set up
    int64_t createStartTime = 0;                         // Unix seconds when the attraction was bought
    bool isGameMain = false;                             // the player is in the streets
    bool isMoveScreen = false;                           // a scroll to the screen state is in progress
    bool isDayChange = false;                            // a day change is in progress
    float screenVectorY = 0.0f;                          // scroll offset added to street coordinates
    float dayChangeTimer = 0.0f;                         // seconds since the day change began
    CGameMain* mainScene = nullptr;                      // not owned
    bool isOpenMenu = false;                             // a pop-up window is open
    bool canCreateCustomer = false;                      // an attraction is running
    bool isEventAction = false;                          // an event is running
    bool isFeverTime = false;                            // fever time is running
    int64_t feverStartTime = 0;                          // Unix seconds
    int feverCount = 0;                                  // customers created in this fever
    int createCustomerCount = 0;                         // next timed arrival; 1 at the start
    int createTimeMax = 0;                               // seconds the attraction lasts
    float createTiming = 0.0f;                           // seconds between two arrivals
    int64_t eventStartTime = 0;                          // Unix seconds
    int eventType = 0;                                   // 0..4
    int money = 0;                                       // 0..999999
    int waitMoney = 0;                                   // value of coins still in flight
    bool isLoadEnd = false;                              // saved progress loaded or a new game made
    bool isCountSe = false;                              // a coin-count sound played recently
    float countSeTimer = 0.0f;                           // seconds since isCountSe was set
    bool bgm = false;                                    // music option
    bool se = false;                                     // sound-effect option
    bool push = false;                                   // notification option
    int nowZukanPage = 0;                                // 0..10, last page shown in the book
    CHelp* help = nullptr;                               // owned
    CCustomer* upCustomers[kStreetSlots] = {};           // owned; null = free slot
    CCustomer* downCustomers[kStreetSlots] = {};         // owned
    CMoney* moneys[kMoneySlots] = {};                    // owned
    COmoide* omoides[kOmoideSlots] = {};                 // owned
    CFeverChara* feverChara = nullptr;                   // owned
    CUI* ui = nullptr;                                   // not owned
    CNotice* notices[kNoticeSlots] = {};                 // owned, one per notice type
    CEffect* moneyEffects[kMoneyEffectSlots] = {};       // owned
    CEffect* omoideEffects[kOmoideEffectSlots] = {};     // owned
    CEffect* starEffects[kStarEffectSlots] = {};         // owned
    CFireworksManager* fireworks[kFireworksSlots] = {};  // owned
    float fireworksTimer = 0.0f;                         // seconds since the last shell
    int createSearchTypes[kWalkingTypes] = {};           // arrival candidates
    int createSearchCount = 0;                           // valid entries of createSearchTypes
    int createSearchWeight = 0;                          // sum of the candidates' weights
    int createRarity = 0;                                // 0..2
    bool isCollection[kZukanEntries] = {};               // entry owned
    bool isEventRelease[kEventCount] = {};               // event unlocked for purchase
    float friendPoint[kCustomerTypes] = {};              // friend points per type
    int customerTapNum[kCustomerTypes] = {};             // taps counted toward memory items
    bool isReturnCreate = false;                         // back from the background
    int tapNum = 0;                                      // taps since the last late-game day change
    bool isNewMark[kZukanEntries] = {};                  // entry detail has been opened
    bool isLetterNewMark1[kCustomerTypes] = {};          // first letter read
    bool isLetterNewMark2[kCustomerTypes] = {};          // second letter read
    int64_t lastClock = 0;                               // Unix seconds the game last followed the clock at
};
