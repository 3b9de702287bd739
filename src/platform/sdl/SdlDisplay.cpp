// The SDL window and its OpenGL context.
//
// One window and one context serve the whole run: closing the graphics hides
// the window and opening shows it again (resized, or full screen), so the
// textures of every image stay valid across a switch between window and full
// screen. Full screen is the desktop-sized full-screen window; the picture is
// scaled into it, so the display mode never changes.
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/detail/Display.h"
#include "platform/gl/GLApi.h"
#include "platform/gl/GLRenderer.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/X11Watch.h"

namespace platform::detail {

namespace {

constexpr int kPictureW = 800;
constexpr int kPictureH = 600;

class SdlDisplay : public Display {
 public:
  ~SdlDisplay() override {
    if (renderer() == renderer_.get()) setRenderer(nullptr);
    renderer_.reset();  // needs the context still current
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool desktopSize(int& width, int& height) override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(displayIndex(), &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
  }

  bool openGLAvailable() override { return ensureWindow(); }

  bool open(int width, int height, int depth) override {
    if (!ensureWindow()) return false;
    if (depth != 0) {
      // Cover the display first: without a window manager (a bare X server)
      // the full-screen flag alone leaves the window at its old size.
      SDL_Rect bounds{0, 0, 0, 0};
      if (SDL_GetDisplayBounds(displayIndex(), &bounds) == 0) {
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
      }
      if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    } else {
      if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, width, height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex()),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex()));
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
    // A window just shown is taken to have the keyboard until the desktop
    // says otherwise: focus arrives some time after the window is mapped,
    // and the game asks for its key window right after opening it.
    focused_ = true;
    SDL_StartTextInput();
    renderer_->setVisible(true);
    setRenderer(renderer_.get());
    // The drawing state may have set a viewport while no renderer listened.
    int vx = 0, vy = 0, vw = 0, vh = 0;
    getViewport(vx, vy, vw, vh);
    renderer_->setViewport(vx, vy, vw, vh);
    return true;
  }

  void close() override {
    if (!window_) return;
    SDL_HideWindow(window_);
    shown_ = false;
    focused_ = false;
    renderer_->setVisible(false);
  }

  void setTitle(const std::string& title) override {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
  }

  void setIcon(const Pixmap& icon) override {
    icon_ = icon;
    applyIcon();
  }

  bool focused() override { return shown_ && focused_; }

  bool clientTopLeft(int& x, int& y) override {
    if (!window_ || !shown_) return false;
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayBounds(displayIndex(), &bounds);
    SDL_GetWindowPosition(window_, &x, &y);
    x -= bounds.x;
    y -= bounds.y;
    return true;
  }

  void pointerInPicture(double& x, double& y) override {
    int px = 0, py = 0;  // window coordinates
    if (window_ && SDL_GetMouseFocus() == window_) {
      // Inside the window the window's own pointer events place it. The
      // desktop-wide state may lag: on X11 only raw motion refreshes it, which
      // injected input (remote desktops, automation) never sends, and Wayland
      // has none at all.
      SDL_GetMouseState(&px, &py);
    } else {
      int gx = 0, gy = 0, wx = 0, wy = 0;
      SDL_GetGlobalMouseState(&gx, &gy);
      if (window_) SDL_GetWindowPosition(window_, &wx, &wy);
      px = gx - wx;
      py = gy - wy;
    }
    targetToPicture(mapping().box, kPictureW, kPictureH, px + 0.5, py + 0.5, x, y);
  }

  void setPointerVisible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  void movePointer(int pictureX, int pictureY) override {
    if (!window_ || !shown_) return;
    double tx = 0, ty = 0;
    // The middle of the picture's pixel, so that the pointer reads back as it.
    pictureToTarget(mapping().box, kPictureW, kPictureH, pictureX + 0.5, pictureY + 0.5, tx, ty);
    SDL_WarpMouseInWindow(window_, int(tx), int(ty));
  }

  void restart() override {
    if (renderer_) renderer_->restart();
  }

  void poll() override {
    SDL_Event e;
    std::vector<Event> out;
    const PointerMapping map = mapping();
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_SYSWMEVENT) {
        if (windowDestroyedBy(e, watchedWindow())) windowDestroyed();
        continue;
      }
      if (e.type == SDL_WINDOWEVENT) {
        const Uint8 what = e.window.event;
        if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A hidden window loses the focus because we hid it: no news.
          if (!shown_) continue;
          focused_ = what == SDL_WINDOWEVENT_FOCUS_GAINED;
        }
      }
      translateEvent(e, map, out);
    }
    for (const Event& event : out) postEvent(event);
  }

 private:
  int displayIndex() const {
    int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    return index < 0 ? 0 : index;
  }

  void applyIcon() {
    if (!window_ || icon_.empty()) return;
    // SDL copies the pixels; the surface only lends ours.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon_.pixels().data(), icon_.width(), icon_.height(), 32, icon_.pitch(),
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  PointerMapping mapping() const {
    PointerMapping m;
    int w = kPictureW, h = kPictureH;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    m.box = letterbox(kPictureW, kPictureH, w, h);
    return m;
  }

  bool ensureWindow() {
    if (tried_) return renderer_ != nullptr;
    tried_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kPictureW, kPictureH,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_) return fail("window");
    watchWindow(window_);
    applyIcon();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return fail("OpenGL 3.3 context");
    if (SDL_GL_MakeCurrent(window_, context_) != 0 || !loadGL()) return fail("OpenGL functions");
    GLRenderer::Hooks hooks;
    hooks.swap = [this] { SDL_GL_SwapWindow(window_); };
    hooks.drawableSize = [this](int& w, int& h) { SDL_GL_GetDrawableSize(window_, &w, &h); };
    hooks.setSwapInterval = [](int interval) { return SDL_GL_SetSwapInterval(interval) == 0; };
    hooks.refreshRate = [this] {
      SDL_DisplayMode mode;
      if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
      if (SDL_GetCurrentDisplayMode(displayIndex(), &mode) == 0) return mode.refresh_rate;
      return 0;
    };
    auto made = std::make_unique<GLRenderer>(kPictureW, kPictureH, std::move(hooks));
    if (!made->ok()) return fail("OpenGL renderer");
    renderer_ = std::move(made);
    renderer_->setVisible(false);
    SDL_SetWindowMinimumSize(window_, kPictureW / 4, kPictureH / 4);
    return true;
  }

  bool fail(const char* what) {
    SDL_Log("Cannot create the %s: %s", what, SDL_GetError());
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    return false;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GLRenderer> renderer_;
  std::string title_;
  Pixmap icon_;
  bool tried_ = false;
  bool shown_ = false;
  bool focused_ = false;
};

}  // namespace

std::unique_ptr<Display> makeSdlDisplay() {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close box is one request
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Termination signals are the system's requests to end (EndRequests.cpp),
  // not a close box that a fade may drop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A busy X server may turn a connection away for a moment (its queue of
  // connections to accept is full): a display that is there is asked again.
  const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  constexpr int kTries = 5;
  for (int attempt = 1;; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      SDL_Log("Cannot start the display: %s", SDL_GetError());
      return nullptr;
    }
    // With no display SDL falls back to drawing nowhere; a game nobody can
    // see is no use, so that counts as no display unless it was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER")) {
      if (driver == "x11") watchX11();
      return std::make_unique<SdlDisplay>();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!displayNamed || attempt == kTries) break;
    SDL_Delay(Uint32(20 * attempt));
  }
  SDL_Log("No display to show the game on");
  return nullptr;
}

}  // namespace platform::detail
