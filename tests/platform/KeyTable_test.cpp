// The SDL key table: symbols first, positions for what the symbols miss.
#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "platform/sdl/SdlKeys.h"

using platform::detail::virtualKey;

namespace {

// One row of the table: an SDL key symbol, the physical position it arrived on, and the expected
// virtual key, where -1 means the key is dropped.
struct KeyCase {
  SDL_Keycode key;
  SDL_Scancode scancode;
  int code;
};

// Letter keys give the upper-case letter's character code (SDLK_a gives 65) and digit keys the
// digit's character code; Return and keypad Enter both give 13, while left and right modifiers
// keep distinct codes.
const KeyCase kCases[] = {
    {SDLK_a, SDL_SCANCODE_A, 65},
    {SDLK_q, SDL_SCANCODE_Q, 81},
    {SDLK_z, SDL_SCANCODE_Z, 90},
    // A French keyboard: the symbol wins over the position.
    {SDLK_a, SDL_SCANCODE_Q, 65},
    {SDLK_0, SDL_SCANCODE_0, 48},
    {SDLK_9, SDL_SCANCODE_9, 57},
    {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
    {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
    {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
    {SDLK_TAB, SDL_SCANCODE_TAB, 9},
    {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
    {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
    {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
    {SDLK_END, SDL_SCANCODE_END, 35},
    {SDLK_HOME, SDL_SCANCODE_HOME, 36},
    {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
    {SDLK_UP, SDL_SCANCODE_UP, 38},
    {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
    {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
    {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
    {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
    {SDLK_F1, SDL_SCANCODE_F1, 112},
    {SDLK_F12, SDL_SCANCODE_F12, 123},
    {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
    {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 161},
    {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 162},
    {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 163},
    {SDLK_LALT, SDL_SCANCODE_LALT, 164},
    {SDLK_RALT, SDL_SCANCODE_RALT, 165},
    {SDLK_LGUI, SDL_SCANCODE_LGUI, 91},
    {SDLK_RGUI, SDL_SCANCODE_RGUI, 92},
    {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
    {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
    {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
    {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
    {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
    {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
    {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
    {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
    {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
    {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
    {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
    {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
    {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
    {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
    // Symbols of other layouts fall back to the key's position: the German
    // o-umlaut sits where the semicolon is, a Cyrillic letter on the F key.
    {0xF6, SDL_SCANCODE_SEMICOLON, 186},
    {0x430, SDL_SCANCODE_F, 70},
    // Keys without a code are dropped.
    {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, -1},
    {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, -1},
};

TEST(KeyTable, MapsSdlKeysToVirtualKeys) {
  // On failure the message prints the symbol and scancode, so a broken row is found without
  // counting.
  for (const KeyCase& c : kCases) {
    EXPECT_EQ(virtualKey(c.key, c.scancode), c.code)
        << "key " << c.key << " scancode " << int(c.scancode);
  }
}

// Checks every scancode SDL defines, so no position can yield a code outside -1..255.
TEST(KeyTable, EveryCodeFitsInAByte) {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const auto scancode = SDL_Scancode(sc);
    // SDL_SCANCODE_TO_KEYCODE sets SDL's scancode-mask bit, giving a symbol that is no character,
    // so this call also exercises the fall-back to position.
    const int code = virtualKey(SDL_SCANCODE_TO_KEYCODE(scancode), scancode);
    EXPECT_GE(code, -1);
    EXPECT_LE(code, 255) << "scancode " << sc;
  }
}

}  // namespace
