// Network-wide calls of the i-mobile host class: its ads stop and go on
// with the application.
#pragma once

class AdImobileCommon {
public:
    static void pause();
    static void resume();
};
