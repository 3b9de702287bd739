/*
 * Holds the program's one table of GL entry points and fills it through SDL.
 */
#include "platform/gl/GLApi.h"

#include <SDL.h>

namespace platform::detail {

GLApi gl;

bool loadGL() {
  bool ok = true;
// Every entry is looked up, even after one fails.
#define QUILL_GL_LOAD(type, name)                                              \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));         \
  ok = ok && gl.name != nullptr;
  QUILL_GL_FUNCTIONS(QUILL_GL_LOAD)
#undef QUILL_GL_LOAD
  return ok;
}

}  // namespace platform::detail
