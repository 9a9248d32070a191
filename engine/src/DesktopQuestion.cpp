// The yes/no question in a message box of SDL's, over the director's window.
#include "eng/DesktopQuestion.h"

#include <SDL.h>

#include "DesktopWindow.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Log.h"

namespace eng {

namespace {

// SDL hands one of these ids back in pressed, so neither may be -1, the value that stands for no
// button.
const int kNoButton = 0;
const int kYesButton = 1;

}  // namespace

DesktopQuestion::Answer DesktopQuestion::ask() const {
    GLView* view = Director::getInstance()->getOpenGLView();
    // UNASKED is kept apart from NO, so a caller can tell a refusal from a question that was never
    // put.
    if (!desktopCanShowBoxes() || !view || !view->getWindow()) {
        return Answer::UNASKED;
    }
    // The entries only borrow the characters of no and yes, which is enough because the call below
    // blocks until the box is gone.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNoButton, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesButton, yes.c_str()},
    };
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION,
                                    static_cast<SDL_Window*>(view->getWindow()),
                                    title.c_str(),
                                    text.c_str(),
                                    SDL_arraysize(buttons),
                                    buttons,
                                    nullptr};
    int pressed = -1;  // closing the box presses nothing
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        log("window: the question \"%s\" could not be shown: %s", clipForMessage(text).c_str(),
            SDL_GetError());
        return Answer::UNASKED;
    }
    // Return gives 1 and so YES; Escape gives 0 and a closed box leaves -1, and both count as NO.
    return pressed == kYesButton ? Answer::YES : Answer::NO;
}

}  // namespace eng
