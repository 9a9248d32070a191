// A visitor on one of the two streets, and the constant customer table.
// This is the game state's view of the class: construction, the frame
// update, touches and the queries the actor tables need; the movement
// patterns come with the customer's own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CCustomer {
public:
    struct CustomerData {
        int price;      // money value of a touch; paid as price / 25 coins of 25
        int shop;       // stall 0..4 whose level governs arrival
        int shopLv;     // minimum level of that stall
        int rarity;     // 0 common, 1 uncommon, 2 rare
        int weight;     // arrival weight among types of the same rarity
        int eventType;  // event 0..4 during which friend points grow faster
    };
    static constexpr int kTableRows = 30;
    static constexpr int kLeavingState = 8;

    // Row of customerData; an out-of-range type reads row 0.
    static const CustomerData& GetCustomerData(int type);

    CCustomer(bool isUp, int type, bool isLoad);

    void Update(float dt);
    void OnTouchBegan(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);
    void RemoveSprite();

    int GetCustomerType() const { return customerType; }
    int GetMoveState() const { return moveState; }
    bool CanDelete() const { return isCanDelete; }
    bool GetIsUp() const { return isUp; }
    // Lets tests put a customer into a given state (8 = leaving).
    void SetMoveState(int state) { moveState = state; }

    void DumpFields(JsonWriter& w) const;

private:
    int moveState = 0;         // 8 = leaving
    bool isCanDelete = false;  // left the screen
    bool isUp;                 // upper street
    int customerType;          // 0..28
    eng::Vec2 position;        // street coordinates
};
