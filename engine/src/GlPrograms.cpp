/*
 * Builds the two shader programs from source text held here and hands their names and uniform
 * locations to the render device. Each source is a version prefix, chosen for ES or desktop,
 * followed by a body both languages accept. build() links the texture-only program and then the
 * modulating one, and stops at the first failure with the message in error. A GL context must be
 * current for all of it, and for destroy().
 */
#include "GlPrograms.h"

#include <string>

namespace eng {

namespace {

// Atlas coordinates need more than mediump's ten bits where high is there.
const char* const kEsPrefix =
    "#version 100\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n";
const char* const kDesktopPrefix = "#version 110\n";

const char* const kVertexPlain =
    "attribute vec2 a_position;\n"
    "attribute vec2 a_uv;\n"
    "uniform vec4 u_map;\n"
    "varying vec2 v_uv;\n"
    "void main() {\n"
    "    gl_Position = vec4(a_position * u_map.xy + u_map.zw, 0.0, 1.0);\n"
    "    v_uv = a_uv;\n"
    "}\n";
const char* const kFragmentPlain =
    "uniform sampler2D u_texture;\n"
    "varying vec2 v_uv;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_uv); }\n";
const char* const kVertexModulating =
    "attribute vec2 a_position;\n"
    "attribute vec4 a_color;\n"
    "attribute vec2 a_uv;\n"
    "uniform vec4 u_map;\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_uv;\n"
    "void main() {\n"
    "    gl_Position = vec4(a_position * u_map.xy + u_map.zw, 0.0, 1.0);\n"
    "    v_color = a_color;\n"
    "    v_uv = a_uv;\n"
    "}\n";
// Texture and vertex colour must both be premultiplied for the product to be so: half opacity is
// the colour (0.5, 0.5, 0.5, 0.5), not (1, 1, 1, 0.5).
const char* const kFragmentModulating =
    "uniform sampler2D u_texture;\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_uv;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }\n";

// Gives 0, which GL never uses as a shader's name, on failure, with error set and nothing left to
// delete.
GLuint compile(const GlFunctions& gl, GLenum kind, const char* prefix, const char* body, std::string& error) {
    GLuint shader = gl.CreateShader(kind);
    const GLchar* parts[] = {prefix, body};
    gl.ShaderSource(shader, 2, parts, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[512] = {};
        gl.GetShaderInfoLog(shader, sizeof message - 1, nullptr, message);
        error = std::string("shader: ") + message;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GlPrograms::link(const GlFunctions& gl, bool es, bool withColor, GlProgram& out, std::string& error) {
    const char* prefix = es ? kEsPrefix : kDesktopPrefix;
    GLuint vs = compile(gl, GL_VERTEX_SHADER, prefix, withColor ? kVertexModulating : kVertexPlain, error);
    // Skipped when the vertex shader failed, so that its message stays in error.
    GLuint fs =
        vs ? compile(gl, GL_FRAGMENT_SHADER, prefix, withColor ? kFragmentModulating : kFragmentPlain, error)
           : 0;
    if (!fs) {
        if (vs) {
            gl.DeleteShader(vs);
        }
        return false;
    }
    GLuint p = gl.CreateProgram();
    gl.AttachShader(p, vs);
    gl.AttachShader(p, fs);
    // Locations take effect only at the next link, so they are bound before it. Both programs
    // share them, which lets the device set its vertex pointers once.
    gl.BindAttribLocation(p, kAttribPosition, "a_position");
    gl.BindAttribLocation(p, kAttribUv, "a_uv");
    if (withColor) {
        gl.BindAttribLocation(p, kAttribColor, "a_color");
    }
    gl.LinkProgram(p);
    gl.DeleteShader(vs);  // kept by the program until it goes
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[512] = {};
        gl.GetProgramInfoLog(p, sizeof message - 1, nullptr, message);
        error = std::string("program: ") + message;
        gl.DeleteProgram(p);
        return false;
    }
    out.program = p;
    out.map = gl.GetUniformLocation(p, "u_map");
    // A uniform is set on the program in use, hence UseProgram first. Sampler 0 is the unit
    // makeBuffers() makes active.
    gl.UseProgram(p);
    gl.Uniform1i(gl.GetUniformLocation(p, "u_texture"), 0);
    return true;
}

bool GlPrograms::build(const GlFunctions& gl, bool es, std::string& error) {
    return link(gl, es, false, plain, error) && link(gl, es, true, modulating, error);
}

void GlPrograms::destroy(const GlFunctions& gl) {
    for (GlProgram* p : {&plain, &modulating}) {
        if (p->program) {
            gl.DeleteProgram(p->program);
            p->program = 0;
        }
    }
}

}  // namespace eng
