// The GL entry points the engine's renderer uses, looked up through SDL at
// run time, so that nothing links against a GL library. The set is the one
// ES 2 and desktop GL 2.x share.
#pragma once
#include <SDL.h>
#ifdef __ANDROID__
#include <SDL_opengles2.h>
#else
#include <SDL_opengl.h>
#endif

#ifndef GL_BGRA_EXT
// Desktop GL's own GL_BGRA has this same value, so one constant can name the upload format on both
// kinds of context; on ES it is also the internal format GlTexture passes. A header that already
// defines it keeps its own definition.
#define GL_BGRA_EXT 0x80E1
#endif

namespace eng {

// The list is a macro that takes another macro: whoever expands it passes an X, which is applied
// once to each row, so the names and types are written in one place and a new entry point needs
// one new row. A row holds the return type, the GL name without its gl prefix, and the parameter
// types. The types stay in their own parentheses so that their commas do not split them into
// further macro arguments. A pointer looked up by name carries no type, so a wrong signature here
// would compile and then call the driver wrongly.
#define ENG_GL_FUNCTIONS(X)                                                                           \
    X(void, ActiveTexture, (GLenum))                                                                  \
    X(void, AttachShader, (GLuint, GLuint))                                                           \
    X(void, BindAttribLocation, (GLuint, GLuint, const GLchar*))                                      \
    X(void, BindBuffer, (GLenum, GLuint))                                                             \
    X(void, BindTexture, (GLenum, GLuint))                                                            \
    X(void, BlendFunc, (GLenum, GLenum))                                                              \
    X(void, BlendFuncSeparate, (GLenum, GLenum, GLenum, GLenum))                                      \
    X(void, BufferData, (GLenum, GLsizeiptr, const void*, GLenum))                                    \
    X(void, Clear, (GLbitfield))                                                                      \
    X(void, ClearColor, (GLfloat, GLfloat, GLfloat, GLfloat))                                         \
    X(void, CompileShader, (GLuint))                                                                  \
    X(GLuint, CreateProgram, ())                                                                      \
    X(GLuint, CreateShader, (GLenum))                                                                 \
    X(void, DeleteBuffers, (GLsizei, const GLuint*))                                                  \
    X(void, DeleteProgram, (GLuint))                                                                  \
    X(void, DeleteShader, (GLuint))                                                                   \
    X(void, DeleteTextures, (GLsizei, const GLuint*))                                                 \
    X(void, Disable, (GLenum))                                                                        \
    X(void, DisableVertexAttribArray, (GLuint))                                                       \
    X(void, DrawArrays, (GLenum, GLint, GLsizei))                                                     \
    X(void, Enable, (GLenum))                                                                         \
    X(void, EnableVertexAttribArray, (GLuint))                                                        \
    X(void, Finish, ())                                                                               \
    X(void, GenBuffers, (GLsizei, GLuint*))                                                           \
    X(void, GenTextures, (GLsizei, GLuint*))                                                          \
    X(GLenum, GetError, ())                                                                           \
    X(void, GetIntegerv, (GLenum, GLint*))                                                            \
    X(void, GetProgramInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                  \
    X(void, GetProgramiv, (GLuint, GLenum, GLint*))                                                   \
    X(void, GetShaderInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                   \
    X(void, GetShaderiv, (GLuint, GLenum, GLint*))                                                    \
    X(const GLubyte*, GetString, (GLenum))                                                            \
    X(GLint, GetUniformLocation, (GLuint, const GLchar*))                                             \
    X(void, LinkProgram, (GLuint))                                                                    \
    X(void, PixelStorei, (GLenum, GLint))                                                             \
    X(void, ReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                      \
    X(void, Scissor, (GLint, GLint, GLsizei, GLsizei))                                                \
    X(void, ShaderSource, (GLuint, GLsizei, const GLchar* const*, const GLint*))                      \
    X(void, TexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)) \
    X(void, TexParameteri, (GLenum, GLenum, GLint))                                                   \
    X(void, Uniform1i, (GLint, GLint))                                                                \
    X(void, Uniform4f, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                                   \
    X(void, UseProgram, (GLuint))                                                                     \
    X(void, VertexAttribPointer, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))            \
    X(void, Viewport, (GLint, GLint, GLsizei, GLsizei))

// A table of function pointers, each null until load() fills it. GlRenderDevice owns one and calls
// load() in start(), right after making its context current, since the lookup is made in the
// current context; restore() goes through start() too, so a new context gets its own lookup. Code
// that may run after a failed start has to test a pointer first, as the device's destructor does
// with DeleteBuffers. The reset status stays outside the list because a driver may lack it: test
// it for null before each call, as dropIfReset() does.
struct GlFunctions {
// Turns a row into a member: X(void, BindTexture, (GLenum, GLuint)) becomes void(APIENTRY*
// BindTexture)(GLenum, GLuint) = nullptr, and is then called as gl.BindTexture(target, name).
// APIENTRY has to be part of the pointer type, because on 32-bit Windows GL functions use another
// calling convention than plain C++ ones.
#define ENG_GL_MEMBER(ret, name, args) ret(APIENTRY* name) args = nullptr;
    // Each expansion ends in its own semicolon, so none follows here. The macro is undefined
    // straight after, which leaves its name free for other headers.
    ENG_GL_FUNCTIONS(ENG_GL_MEMBER)
#undef ENG_GL_MEMBER

    // Optional (robustness): whether the driver reset the context.
    GLenum(APIENTRY* GetGraphicsResetStatus)() = nullptr;

    // Looks every entry point up in the current context; false with the
    // first one missing.
    bool load(const char*& missing);
};

}  // namespace eng
