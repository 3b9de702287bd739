#include "platform/Platform.h"

#include <memory>

#include <SDL.h>

#include "platform/Audio.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/HeadlessRenderer.h"
#include "platform/detail/Display.h"

namespace platform {

namespace {

bool up = false;
Backend current = Backend::Headless;
std::unique_ptr<HeadlessRenderer> headless;

}  // namespace

void init(Backend backend) {
  if (up && backend == Backend::Sdl && current == Backend::Sdl && detail::display()) {
    // Again with SDL (tests do this): keep the window and its context, so
    // that starting over costs nothing; only the run's state is reset.
    closeGraphics();
    detail::display()->restart();
    detail::resetEvents();
    resetDrawState();
    return;
  }
  if (up) shutdown();
  up = true;
  current = backend;
  detail::resetEvents();
  if (backend == Backend::Headless) {
    headless = std::make_unique<HeadlessRenderer>();
    setRenderer(headless.get());
    detail::setDisplay(detail::makeHeadlessDisplay());
  } else {
    // Audio is not started here: the game asks for its driver by name.
    setRenderer(nullptr);  // the window's renderer comes with the graphics
    detail::setDisplay(detail::makeSdlDisplay());  // none when there is no display
  }
  resetDrawState();
}

Backend backend() { return current; }

void shutdown() {
  if (!up) return;
  closeGraphics();
  detail::setDisplay(nullptr);
  setRenderer(nullptr);
  headless.reset();
  detail::resetEvents();
  shutdownAudio();
  // A lost display's connection is gone: SDL's clean-up would wait on it. A
  // destroyed window is left alone too: SDL's clean-up may wait for ever for
  // it to be unmapped, and the errors of its requests about it reach Xlib's
  // default handler (SDL puts it back first), which exits with status 1.
  if (current == Backend::Sdl && !detail::displayWasLost() && !detail::windowWasDestroyed())
    SDL_Quit();
  up = false;
}

}  // namespace platform
