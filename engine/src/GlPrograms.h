// The GL renderer's two shader programs: one that draws the texture alone
// (Mesa's software GL has a much faster path for such a shader), and one
// that multiplies it by the vertex colour. Both take positions in frame
// pixels and map them with one uniform.
#pragma once
#include <string>

#include "GlFunctions.h"

namespace eng {

enum GlAttribute : GLuint { kAttribPosition = 0, kAttribColor = 1, kAttribUv = 2 };

struct GlProgram {
    GLuint program = 0;
    GLint map = -1;  // vec4: pixels to clip space, x' = x * map.x + map.z, y' = y * map.y + map.w
};

class GlPrograms {
public:
    // es: the sources for an ES 2 context, else for desktop GL. False with
    // the compiler's or linker's message.
    bool build(const GlFunctions& gl, bool es, std::string& error);
    void destroy(const GlFunctions& gl);
    GlProgram plain;
    GlProgram modulating;

private:
    bool link(const GlFunctions& gl, bool es, bool withColor, GlProgram& out, std::string& error);
};

}  // namespace eng
