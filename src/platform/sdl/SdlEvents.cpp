/*
 * Turns each SDL event into zero or more of the game's events, appended to `out` in order. Pointer
 * positions go from window pixels to picture pixels through the letterbox in `m`. Keys whose code
 * falls outside 0 to 255 are dropped.
 */
#include "platform/sdl/SdlEvents.h"

#include <cmath>

#include "platform/Keys.h"
#include "platform/Text.h"
#include "platform/sdl/SdlKeys.h"

namespace platform::detail {

namespace {

// The window pixel's centre (+0.5) is mapped and then floored. For example, an 800-wide picture
// filling a 1600-wide window puts wx 3 at 3.5*800/1600 = 1.75, which is pixel 1. A point on the
// bars is clamped to pictureW-0.5, which floors to the last pixel, but a point off the window can
// come out negative.
Event at(EventId id, int data, const PointerMapping& m, int wx, int wy) {
  double px = 0, py = 0;
  targetToPicture(m.box, m.pictureW, m.pictureH, wx + 0.5, wy + 0.5, px, py);
  return Event{id, data, int(std::floor(px)), int(std::floor(py))};
}

// A result of 0 means no event; the button case tests it as a condition.
int button(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;  // side buttons: none of the game's
  }
}

void keyDown(const SDL_KeyboardEvent& key, std::vector<Event>& out) {
  const int code = virtualKey(key.keysym.sym, key.keysym.scancode);
  // Auto-repeat makes no new press.
  if (!key.repeat && code >= 0 && code <= 255) {
    // Only Alt and Control are passed on as modifiers.
    const int mods = ((key.keysym.mod & KMOD_ALT) != 0 ? kModAlt : 0) |
                     ((key.keysym.mod & KMOD_CTRL) != 0 ? kModControl : 0);
    out.push_back({EventId::KeyDown, code, 0, 0, mods});
  }
  // Characters that text input does not bring. Backspace repeats like typed
  // text; Enter and Escape once per press, so that holding them does not
  // run through dialogs.
  int ch = 0;
  // Backspace gives character 8 on every repeat as well as on the first press.
  if (code == KEY_BACKSPACE) ch = 8;
  else if (code == KEY_ENTER && !key.repeat) ch = 13;
  else if (code == KEY_ESCAPE && !key.repeat) ch = 27;
  if (ch != 0) out.push_back({EventId::KeyChar, ch});
}

}  // namespace

void translateEvent(const SDL_Event& e, const PointerMapping& m, std::vector<Event>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({EventId::AppTerminate});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // `poll` has already dropped focus changes that arrive while the window is hidden.
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({EventId::AppResume}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({EventId::AppSuspend}); break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back({EventId::AppTerminate}); break;
        case SDL_WINDOWEVENT_ENTER: out.push_back({EventId::MouseEnter}); break;
        case SDL_WINDOWEVENT_LEAVE: out.push_back({EventId::MouseLeave}); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      keyDown(e.key, out);
      break;
    case SDL_KEYUP: {
      const int code = virtualKey(e.key.keysym.sym, e.key.keysym.scancode);
      if (code >= 0 && code <= 255) out.push_back({EventId::KeyUp, code});
      break;
    }
    case SDL_TEXTINPUT:
      // Control characters and DEL are skipped here; `keyDown` supplies Backspace, Enter and
      // Escape instead.
      for (uint32_t c : utf8Decode(e.text.text))
        if (c >= 32 && c != 127) out.push_back({EventId::KeyChar, int(c)});
      break;
    case SDL_MOUSEMOTION:
      out.push_back(at(EventId::MouseMove, 0, m, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (int b = button(e.button.button))
        out.push_back(at(e.type == SDL_MOUSEBUTTONDOWN ? EventId::MouseDown : EventId::MouseUp,
                         b, m, e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int steps = e.wheel.y;
      // Negating a flipped wheel gives both directions the same sign meaning.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0)
        out.push_back(at(EventId::MouseWheel, steps, m, e.wheel.mouseX, e.wheel.mouseY));
      break;
    }
    default:
      break;
  }
}

}  // namespace platform::detail
