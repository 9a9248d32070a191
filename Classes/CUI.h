// The heads-up display. This is the game state's view of the class: it
// registers itself on creation and is told when the date changes.
#pragma once

class CUI {
public:
    CUI();

    void Update(float dt);
    void SetDayText();
};
