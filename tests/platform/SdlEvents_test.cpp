// SDL events as the game sees them.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/SdlEvents.h"

using platform::Event;
using platform::EventId;
using platform::detail::letterbox;
using platform::detail::PointerMapping;
using platform::detail::translateEvent;

namespace {

// Sets only the mapping's box: the 800 x 600 picture fitted into a w x h window. Other fields of
// the mapping keep their defaults.
PointerMapping windowOf(int w, int h) {
  PointerMapping m;
  m.box = letterbox(800, 600, w, h);
  return m;
}

// Collects every event appended for one SDL event, so an empty result means the event was dropped.
// In the default 800 x 600 window the box fills the window, so positions pass through unchanged.
std::vector<Event> translate(const SDL_Event& e, const PointerMapping& m = windowOf(800, 600)) {
  std::vector<Event> out;
  translateEvent(e, m, out);
  return out;
}

// The event is zero-initialised, so its modifiers and any other field not set here start at zero.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlEvents, KeysPressOnceAndRepeatMakesNoNewPress) {
  auto down = translate(key(SDL_KEYDOWN, SDLK_h, SDL_SCANCODE_H));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].id, EventId::KeyDown);
  EXPECT_EQ(down[0].data, 72);
  // A repeated KeyDown of an ordinary key yields nothing: no second KeyDown and no character.
  // KeyUp carries the same data as its KeyDown.
  EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDLK_h, SDL_SCANCODE_H, true)).empty());
  auto up = translate(key(SDL_KEYUP, SDLK_h, SDL_SCANCODE_H));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].id, EventId::KeyUp);
  EXPECT_EQ(up[0].data, 72);
  // A key that is not translated yields no event at all, not a KeyDown with a default code.
  EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK)).empty());
}

// Left and right Alt both give kModAlt and either Control gives kModControl. The two combine
// bitwise, and Shift is not reported in mods.
TEST(SdlEvents, AKeyDownCarriesTheAltAndControlHeldWithIt) {
  struct Case {
    Uint16 mod;
    int mods;
  } cases[] = {
      {KMOD_LALT, platform::kModAlt},
      {KMOD_RALT, platform::kModAlt},
      {KMOD_NONE, 0},
      {KMOD_LCTRL, platform::kModControl},
      {KMOD_RCTRL, platform::kModControl},
      {KMOD_LALT | KMOD_RCTRL, platform::kModAlt | platform::kModControl},
      {KMOD_LSHIFT, 0},
  };
  for (const Case& c : cases) {
    SDL_Event e = key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
    e.key.keysym.mod = c.mod;
    auto down = translate(e);
    // The test only requires a non-empty result because Return also emits a KeyChar after its
    // KeyDown. The modifiers are read from the first event.
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down[0].id, EventId::KeyDown);
    EXPECT_EQ(down[0].mods, c.mods) << c.mod;
  }
}

// Each of these keys gives a KeyDown and then a KeyChar with the same code, and keypad Enter gives
// the same 13 as Return. On repeat only Backspace yields a character again, so holding it keeps
// producing characters while Return and Escape act once.
TEST(SdlEvents, EditingKeysAlsoTypeTheirCharacters) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode sc;
    int code;
    int ch;
    bool charOnRepeat;
  } cases[] = {
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8, 8, true},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13, 13, false},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13, 13, false},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27, 27, false},
  };
  for (const Case& c : cases) {
    auto first = translate(key(SDL_KEYDOWN, c.sym, c.sc));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, EventId::KeyDown);
    EXPECT_EQ(first[0].data, c.code);
    EXPECT_EQ(first[1].id, EventId::KeyChar);
    EXPECT_EQ(first[1].data, c.ch);
    auto repeat = translate(key(SDL_KEYDOWN, c.sym, c.sc, true));
    ASSERT_EQ(repeat.size(), c.charOnRepeat ? 1u : 0u);
    if (c.charOnRepeat) {
      EXPECT_EQ(repeat[0].id, EventId::KeyChar);
    }
  }
}

// The six bytes are one-, two- and three-byte UTF-8 sequences, so three KeyChar events come out,
// each carrying its code point.
TEST(SdlEvents, TypedTextBecomesOneCharacterPerCodePoint) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC");  // a, e-acute, euro sign
  auto out = translate(e);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].data, 'a');
  EXPECT_EQ(out[1].data, 0xE9);
  EXPECT_EQ(out[2].data, 0x20AC);
  for (const Event& ev : out) EXPECT_EQ(ev.id, EventId::KeyChar);
}

// Losing and gaining focus give suspend and resume, and both a window close and SDL_QUIT give
// AppTerminate. A window move is dropped.
TEST(SdlEvents, WindowEventsBecomeApplicationEvents) {
  struct Case {
    Uint8 what;
    EventId id;
  } cases[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, EventId::AppSuspend},
      {SDL_WINDOWEVENT_FOCUS_GAINED, EventId::AppResume},
      {SDL_WINDOWEVENT_CLOSE, EventId::AppTerminate},
      {SDL_WINDOWEVENT_ENTER, EventId::MouseEnter},
      {SDL_WINDOWEVENT_LEAVE, EventId::MouseLeave},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.what;
    auto out = translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, c.id);
  }
  SDL_Event moved{};
  moved.type = SDL_WINDOWEVENT;
  moved.window.event = SDL_WINDOWEVENT_MOVED;
  EXPECT_TRUE(translate(moved).empty());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(translate(quit).size(), 1u);
  EXPECT_EQ(translate(quit)[0].id, EventId::AppTerminate);
}

// SDL numbers its buttons left 1, middle 2, right 3, but here right becomes 2 and middle becomes
// 3. The side button X1 is dropped.
TEST(SdlEvents, MouseButtonsAreNumberedLeftRightMiddle) {
  struct Case {
    Uint8 sdl;
    int button;
  } cases[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = c.sdl;
    e.button.x = 12;
    e.button.y = 34;
    auto out = translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, EventId::MouseDown);
    EXPECT_EQ(out[0].data, c.button);
    EXPECT_EQ(out[0].x, 12);
    EXPECT_EQ(out[0].y, 34);
    e.type = SDL_MOUSEBUTTONUP;
    EXPECT_EQ(translate(e)[0].id, EventId::MouseUp);
  }
  SDL_Event side{};
  side.type = SDL_MOUSEBUTTONDOWN;
  side.button.button = SDL_BUTTON_X1;
  EXPECT_TRUE(translate(side).empty());
}

TEST(SdlEvents, PointerPositionsAreInPictureCoordinatesThroughTheLetterbox) {
  // 1280 x 1024 full screen: the picture is scaled by 1.6 to 1280 x 960,
  // with bars of 32 pixels above and below. 1920 x 1080: scaled by 1.8 to
  // 1440 x 1080, with bars of 240 pixels left and right. A pointer over a
  // bar is held at the picture's edge, so the drawn pointer stays in sight.
  struct Case {
    // tw and th are the window size, wx and wy are the pointer in window pixels, and px and py are
    // the expected picture position.
    int tw, th, wx, wy, px, py;
  } cases[] = {
      {1280, 1024, 0, 32, 0, 0},        // the picture's top-left
      {1280, 1024, 640, 512, 400, 300},  // the middle
      {1280, 1024, 1279, 991, 799, 599}, // its bottom-right pixel
      {1280, 1024, 640, 10, 400, 0},     // on the top bar
      {1280, 1024, 640, 1000, 400, 599}, // on the bottom bar
      {1920, 1080, 240, 0, 0, 0},        // the picture's top-left
      {1920, 1080, 1679, 1079, 799, 599},// its bottom-right pixel
      {1920, 1080, 100, 540, 0, 300},    // on the left bar
      {1920, 1080, 0, 0, 0, 0},          // the bar's far corner
      {1920, 1080, 1800, 270, 799, 150}, // on the right bar
      {1920, 1080, 1919, 1079, 799, 599},
      {1920, 1080, -40, 540, -156, 300}, // off the window (a drag held outside): not held
      {1920, 1080, 1960, 540, 955, 300},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = c.wx;
    e.motion.y = c.wy;
    // Worked case at 1280 x 1024: (640, 512) minus the box origin (0, 32) is (640, 480), and
    // dividing by 1.6 gives (400, 300). Results round down, not to nearest: (1960 - 240) / 1.8 =
    // 955.6 gives 955, and (-40 - 240) / 1.8 = -155.6 gives -156. Positions over a bar clamp to
    // 0..799 and 0..599; positions outside the window are not clamped.
    auto out = translate(e, windowOf(c.tw, c.th));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, EventId::MouseMove);
    EXPECT_EQ(out[0].x, c.px) << c.tw << "x" << c.th << ": " << c.wx << "," << c.wy;
    EXPECT_EQ(out[0].y, c.py) << c.tw << "x" << c.th << ": " << c.wx << "," << c.wy;
  }
}

// A flipped wheel direction negates the steps, so 2 becomes -2. An event with y of 0 yields
// nothing. mouseX and mouseY give the position through the same mapping.
TEST(SdlEvents, WheelStepsUpArePositive) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  e.wheel.mouseX = 100;
  e.wheel.mouseY = 50;
  auto out = translate(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, EventId::MouseWheel);
  EXPECT_EQ(out[0].data, 2);
  EXPECT_EQ(out[0].x, 100);
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(translate(e)[0].data, -2);
  e.wheel.y = 0;  // sideways only
  EXPECT_TRUE(translate(e).empty());
}

// The scale is the smaller of width / 800 and height / 600, and the spare space is split evenly
// between the two sides. For 1000 x 600 the scale is min(1.25, 1) = 1, so x = (1000 - 800) / 2 =
// 100. A 400 x 300 window scales the picture down by 0.5.
TEST(Letterbox, FitsThePictureAndCentresIt) {
  struct Case {
    int tw, th, x, y, w, h;
  } cases[] = {
      {800, 600, 0, 0, 800, 600},
      {1280, 1024, 0, 32, 1280, 960},
      {1920, 1080, 240, 0, 1440, 1080},
      {400, 300, 0, 0, 400, 300},
      {1000, 600, 100, 0, 800, 600},
  };
  for (const Case& c : cases) {
    auto box = letterbox(800, 600, c.tw, c.th);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.w, c.w);
    EXPECT_EQ(box.h, c.h);
  }
}

}  // namespace
