// What the engine's runner is told of this game before it reads the command
// line: the phone's frame, the languages (--lang) with the default, and the
// resource folders of a language.
#pragma once
#include "eng/Runner.h"

// The frame is 640 x 1136 pixels, headless and at scale 1 in the window. The
// languages are jp (the default), cn, tw, kr and us; each reads the
// resources folder R first, then R/lang/<code>.
void SetGameFacts(eng::RunnerOptions& options);
