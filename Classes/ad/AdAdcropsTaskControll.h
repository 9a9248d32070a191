// The background task of the AdCrops host class, started and stopped with
// the application.
#pragma once

class AdAdcropsTaskControll {
public:
    static void startTask();
    static void stopTask();
};
