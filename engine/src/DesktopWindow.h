// The runner's desktop window: its first size from --window-scale or from
// the size remembered in the data folder ("window.txt"), and keeping its
// last size there at the end of a run. Fullscreen is not remembered: the
// player asks for it with --fullscreen or F11. Beside the size, whether the
// player has the statistics overlay shown ("overlay.txt": on or off; F3).
#pragma once
#include <string>

#include "WindowSize.h"

namespace eng {

class GLView;
struct RunnerOptions;

// --window-scale, else the remembered size, else the default; a size the
// display cannot hold is shrunk with a log line.
GLView* openDesktopWindow(const RunnerOptions& options, WindowSize design);
// The last size outside fullscreen, for the next start.
void rememberDesktopWindow(const GLView& view);
// Whether the overlay is shown, as the player last chose it with F3; the
// launch's choice when none is remembered.
void applyRememberedOverlay();
// F3: shows or hides the overlay and remembers the choice at once.
void toggleOverlay();
// Whether a box opened now could be seen: not on the offscreen and dummy
// video drivers (or before the video starts, the one it will start with).
bool desktopCanShowBoxes();
// A message box the player must close, over the view's window when there is
// one; not on the offscreen and dummy drivers, where nobody could see it.
void showDesktopMessage(const GLView* view, const std::string& title, const std::string& text, bool warning);

}  // namespace eng
