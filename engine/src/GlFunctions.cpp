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
    return true;
}

}  // namespace eng
