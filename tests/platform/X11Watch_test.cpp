// What the X server's reports mean to the game: an error about our own
// window, or its DestroyNotify, is the window's loss (a request to end); a
// window that is gone and not ours is harmless; anything else is fatal.
#include <gtest/gtest.h>

#include "platform/sdl/X11Watch.h"

// After our own headers: Xlib's macros would clash.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using platform::detail::meaningOf;
using platform::detail::windowDestroyedBy;
using platform::detail::XErrorMeaning;

constexpr unsigned long kOurs = 0x400006;
constexpr unsigned long kFrame = 0x200261;  // a window manager's frame

TEST(X11Watch, AnErrorAboutOurWindowIsItsLossAndAnotherWindowGoneIsHarmless) {
  struct Case {
    const char* what;
    int code;
    unsigned long resource, ours;
    XErrorMeaning meaning;
  } cases[] = {
      {"SDL asks about our window", BadWindow, kOurs, kOurs, XErrorMeaning::WindowGone},
      {"OpenGL draws into it", BadDrawable, kOurs, kOurs, XErrorMeaning::WindowGone},
      {"the frame, replaced", BadWindow, kFrame, kOurs, XErrorMeaning::Harmless},
      {"another drawable", BadDrawable, kFrame, kOurs, XErrorMeaning::Fatal},
      {"an atom that happens to have our window's number", BadAtom, kOurs, kOurs,
       XErrorMeaning::Fatal},
      {"before the window is watched", BadDrawable, 0, 0, XErrorMeaning::Fatal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(meaningOf(c.code, c.resource, c.ours), c.meaning);
  }
}

TEST(X11Watch, OnlyOurWindowsDestroyNotifyTellsItsLoss) {
  SDL_SysWMmsg msg{};
  msg.subsystem = SDL_SYSWM_X11;
  XEvent& x = msg.msg.x11.event;
  SDL_Event e{};
  e.type = SDL_SYSWMEVENT;
  e.syswm.msg = &msg;

  x.type = DestroyNotify;
  x.xdestroywindow.window = kOurs;
  EXPECT_TRUE(windowDestroyedBy(e, kOurs));
  EXPECT_FALSE(windowDestroyedBy(e, 0)) << "no window watched";
  x.xdestroywindow.window = kFrame;
  EXPECT_FALSE(windowDestroyedBy(e, kOurs));
  x.type = UnmapNotify;
  x.xunmap.window = kOurs;
  EXPECT_FALSE(windowDestroyedBy(e, kOurs)) << "only hidden";
}

}  // namespace
