// A way of playing, as the economy simulator plays it: when the player opens
// the game and for how long, how fast it taps the visitors, what it buys and
// which attraction it calls in. Only the numbers live here; SimPlayer turns
// them into touches.
#pragma once
#include <string>

struct SimStyle {
    static constexpr int kMaxSessions = 3;
    static constexpr int kDaySeconds = 86400;

    const char* name;
    int sessions;                       // sessions a day
    int sessionStarts[kMaxSessions];    // seconds after the start of each day
    int sessionSeconds;                 // the longest a session lasts
    int tapIntervalFrames;              // frames from one visitor tap to the next; 0 never taps
    int upgradesPerSession;             // stall and event levels bought in one session at most
    bool fastAttractionWhilePlaying;    // calls in the quickest visitors while it plays
    bool longestAttractionWhenLeaving;  // leaves the longest attraction running
    bool startsEvents;                  // keeps an event running while it plays
    bool leavesWhenDone;                // goes as soon as nothing is left to do

    // The style of that name, or nullptr.
    static const SimStyle* Find(const std::string& name);
    // "tapper, casual or idle", for messages.
    static std::string Names();
};
