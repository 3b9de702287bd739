// OpenGL entry points, fetched through SDL once a context exists (no loader
// library). Calls read `gl.Clear(...)` and so on.
#pragma once

#include <GL/glcorearb.h>

namespace platform::detail {

// Each entry pairs a function pointer type from glcorearb.h with the GL function's name minus its
// gl prefix. The list is expanded twice, into the fields of GLApi and into the lookups of loadGL,
// so one added entry gives both a field and its loading. The name must match the real function
// exactly, because loadGL puts gl in front of it and asks for that string. loadGL answers false
// for the whole table when any listed name is not found. The order of the list only sets the order
// of the lookups.
#define QUILL_GL_FUNCTIONS(X)                                          \
  X(PFNGLGETSTRINGPROC, GetString)                                     \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                 \
  X(PFNGLGETERRORPROC, GetError)                                       \
  X(PFNGLVIEWPORTPROC, Viewport)                                       \
  X(PFNGLSCISSORPROC, Scissor)                                         \
  X(PFNGLENABLEPROC, Enable)                                           \
  X(PFNGLDISABLEPROC, Disable)                                         \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                   \
  X(PFNGLCLEARPROC, Clear)                                             \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                     \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                 \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                           \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                 \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                   \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                             \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                             \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                 \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                             \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                   \
  X(PFNGLGETTEXIMAGEPROC, GetTexImage)                                 \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                   \
  X(PFNGLFINISHPROC, Finish)                                           \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                   \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                             \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                   \
  X(PFNGLBUFFERDATAPROC, BufferData)                                   \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                         \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                   \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                         \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)         \
  X(PFNGLCREATESHADERPROC, CreateShader)                               \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                               \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                             \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                 \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                       \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                             \
  X(PFNGLATTACHSHADERPROC, AttachShader)                               \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                 \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                               \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                     \
  X(PFNGLDELETESHADERPROC, DeleteShader)                               \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                             \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                   \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                   \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                     \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                     \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                         \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                   \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                         \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)               \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)           \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                         \
  X(PFNGLGENSAMPLERSPROC, GenSamplers)                                 \
  X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                           \
  X(PFNGLBINDSAMPLERPROC, BindSampler)                                 \
  X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)

// One function pointer per listed entry, all null until loadGL sets them. Code calling through
// gl.Name needs loadGL to have run with a current context. Since the pointers start null, those
// not found after a failed loadGL can be told apart entry by entry.
struct GLApi {
// Named as in the list, so gl.Clear holds the pointer for glClear.
#define QUILL_GL_FIELD(type, name) type name = nullptr;
  QUILL_GL_FUNCTIONS(QUILL_GL_FIELD)
#undef QUILL_GL_FIELD
};

// Defined once in GLApi.cpp; every file including this header calls through the same table, so
// loading it once fills it for all of them.
extern GLApi gl;

// Fills `gl` from the current context; false when an entry point is missing.
bool loadGL();

}  // namespace platform::detail
