/*
 * Fills the object's function pointers by asking SDL for each GL name. A missing required function
 * stops the load and is named in missing, while the reset-status query is optional and stays null
 * without a robustness extension. A GL context must be current, since the extension check asks it.
 */
#include "GlFunctions.h"

namespace eng {

bool GlFunctions::load(const char*& missing) {
#define ENG_GL_LOAD(ret, fn, args)                                               \
    fn = reinterpret_cast<ret(APIENTRY*) args>(SDL_GL_GetProcAddress("gl" #fn)); \
    if (!fn) {                                                                   \
        missing = "gl" #fn;                                                      \
        return false;                                                            \
    }
    ENG_GL_FUNCTIONS(ENG_GL_LOAD)
#undef ENG_GL_LOAD
    GetGraphicsResetStatus = nullptr;
    const char* const robust[][2] = {{"GL_KHR_robustness", "glGetGraphicsResetStatus"},
                                     {"GL_ARB_robustness", "glGetGraphicsResetStatusARB"},
                                     {"GL_EXT_robustness", "glGetGraphicsResetStatusEXT"}};
    for (const auto& r : robust) {
        // The first supported extension whose lookup succeeds wins; a null result lets the next
        // one try.
        if (!GetGraphicsResetStatus && SDL_GL_ExtensionSupported(r[0])) {
            GetGraphicsResetStatus = reinterpret_cast<GLenum(APIENTRY*)()>(SDL_GL_GetProcAddress(r[1]));
        }
    }
    return true;
}

}  // namespace eng
