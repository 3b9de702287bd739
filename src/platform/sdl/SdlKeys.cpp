/*
 * Turns an SDL key event into one of the game's virtual key codes. The key symbol is tried first:
 * letter and digit ranges by arithmetic, then a linear search of the named-key table. Only a
 * symbol that matches none of these falls back to the physical scancode, using the US letter and
 * digit positions and then a punctuation table. Several SDL keys may share one game code, as the
 * three Enter keys do.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/Keys.h"

namespace platform::detail {

namespace {

// One symbol-to-code entry; the search stops at the first entry whose symbol matches.
struct KeyPair {
  SDL_Keycode key;
  int code;
};

// Symbols that are not letters or digits.
constexpr KeyPair kBySymbol[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE}, {SDLK_TAB, KEY_TAB}, {SDLK_CLEAR, KEY_CLEAR},
    {SDLK_RETURN, KEY_ENTER}, {SDLK_RETURN2, KEY_ENTER}, {SDLK_KP_ENTER, KEY_ENTER},
    {SDLK_PAUSE, KEY_PAUSE}, {SDLK_CAPSLOCK, KEY_CAPSLOCK}, {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_SPACE, KEY_SPACE}, {SDLK_PAGEUP, KEY_PAGEUP}, {SDLK_PAGEDOWN, KEY_PAGEDOWN},
    {SDLK_END, KEY_END}, {SDLK_HOME, KEY_HOME}, {SDLK_LEFT, KEY_LEFT}, {SDLK_UP, KEY_UP},
    {SDLK_RIGHT, KEY_RIGHT}, {SDLK_DOWN, KEY_DOWN}, {SDLK_SELECT, 41},
    {SDLK_EXECUTE, 43}, {SDLK_PRINTSCREEN, KEY_PRINTSCREEN}, {SDLK_INSERT, KEY_INSERT},
    {SDLK_DELETE, KEY_DELETE}, {SDLK_HELP, 47},
    {SDLK_LGUI, KEY_LSYS}, {SDLK_RGUI, KEY_RSYS}, {SDLK_APPLICATION, 93},
    {SDLK_SLEEP, 95},
    {SDLK_KP_0, KEY_NUM0}, {SDLK_KP_1, 97}, {SDLK_KP_2, 98}, {SDLK_KP_3, 99},
    {SDLK_KP_4, 100}, {SDLK_KP_5, 101}, {SDLK_KP_6, 102}, {SDLK_KP_7, 103},
    {SDLK_KP_8, 104}, {SDLK_KP_9, 105}, {SDLK_KP_MULTIPLY, KEY_NUMMULTIPLY},
    {SDLK_KP_PLUS, KEY_NUMADD}, {SDLK_KP_COMMA, 108}, {SDLK_KP_MINUS, KEY_NUMSUBTRACT},
    {SDLK_KP_PERIOD, KEY_NUMDECIMAL}, {SDLK_KP_DECIMAL, KEY_NUMDECIMAL},
    {SDLK_KP_DIVIDE, KEY_NUMDIVIDE},
    {SDLK_F1, KEY_F1}, {SDLK_F2, 113}, {SDLK_F3, 114}, {SDLK_F4, 115}, {SDLK_F5, 116},
    {SDLK_F6, 117}, {SDLK_F7, 118}, {SDLK_F8, 119}, {SDLK_F9, 120}, {SDLK_F10, 121},
    {SDLK_F11, 122}, {SDLK_F12, KEY_F12}, {SDLK_F13, 124}, {SDLK_F14, 125},
    {SDLK_F15, 126}, {SDLK_F16, 127}, {SDLK_F17, 128}, {SDLK_F18, 129},
    {SDLK_F19, 130}, {SDLK_F20, 131}, {SDLK_F21, 132}, {SDLK_F22, 133},
    {SDLK_F23, 134}, {SDLK_F24, 135},
    {SDLK_NUMLOCKCLEAR, KEY_NUMLOCK}, {SDLK_SCROLLLOCK, KEY_SCROLL},
    {SDLK_LSHIFT, KEY_LSHIFT}, {SDLK_RSHIFT, KEY_RSHIFT},
    {SDLK_LCTRL, KEY_LCONTROL}, {SDLK_RCTRL, KEY_RCONTROL},
    {SDLK_LALT, KEY_LALT}, {SDLK_RALT, KEY_RALT},
    {SDLK_MODE, KEY_RALT},  // AltGr on some X keyboards
    {SDLK_AUDIOMUTE, 173}, {SDLK_VOLUMEDOWN, 174}, {SDLK_VOLUMEUP, 175},
    {SDLK_AUDIONEXT, 176}, {SDLK_AUDIOPREV, 177}, {SDLK_AUDIOSTOP, 178},
    {SDLK_AUDIOPLAY, 179},
    {SDLK_SEMICOLON, KEY_SEMICOLON}, {SDLK_EQUALS, KEY_EQUALS}, {SDLK_PLUS, KEY_EQUALS},
    {SDLK_COMMA, KEY_COMMA}, {SDLK_MINUS, KEY_MINUS}, {SDLK_PERIOD, KEY_PERIOD},
    {SDLK_SLASH, KEY_SLASH}, {SDLK_BACKQUOTE, KEY_TILDE},
    {SDLK_LEFTBRACKET, KEY_OPENBRACKET}, {SDLK_BACKSLASH, KEY_BACKSLASH},
    {SDLK_RIGHTBRACKET, KEY_CLOSEBRACKET}, {SDLK_QUOTE, KEY_QUOTES},
};

// One physical-position-to-code entry; SDL_SCANCODE_BACKSLASH and SDL_SCANCODE_NONUSHASH both give
// KEY_BACKSLASH.
struct ScanPair {
  SDL_Scancode scancode;
  int code;
};

// Positions of the punctuation keys, for layouts whose symbols differ.
constexpr ScanPair kByPosition[] = {
    {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON}, {SDL_SCANCODE_EQUALS, KEY_EQUALS},
    {SDL_SCANCODE_COMMA, KEY_COMMA}, {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD}, {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_GRAVE, KEY_TILDE}, {SDL_SCANCODE_LEFTBRACKET, KEY_OPENBRACKET},
    {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH}, {SDL_SCANCODE_RIGHTBRACKET, KEY_CLOSEBRACKET},
    {SDL_SCANCODE_APOSTROPHE, KEY_QUOTES}, {SDL_SCANCODE_NONUSHASH, KEY_BACKSLASH},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

}  // namespace

// Always returns the same code for the same pair, with no state; -1 tells the caller to drop the
// key.
int virtualKey(SDL_Keycode key, SDL_Scancode scancode) {
  // SDL letter keycodes are the lowercase ASCII letters, so SDLK_c gives KEY_A + 2; the game's
  // codes from KEY_A on are taken as consecutive.
  if (key >= SDLK_a && key <= SDLK_z) return KEY_A + (key - SDLK_a);
  // Same for digits: SDLK_7 gives KEY_0 + 7.
  if (key >= SDLK_0 && key <= SDLK_9) return KEY_0 + (key - SDLK_0);
  // Checked before any scancode, so a symbol in the table always wins over the key's position.
  for (const KeyPair& pair : kBySymbol)
    if (pair.key == key) return pair.code;
  // Letters of other alphabets and other symbols: the key's place on a
  // US keyboard.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return KEY_A + (scancode - SDL_SCANCODE_A);
  // SDL numbers the digit scancodes 1 to 9 and then 0, as USB does, so 1 to 9 are offset by one:
  // SDL_SCANCODE_3 gives KEY_0 + 1 + 2 = KEY_0 + 3.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return KEY_0 + 1 + (scancode - SDL_SCANCODE_1);
  // The 0 scancode follows 9 rather than preceding 1, so it needs its own case.
  if (scancode == SDL_SCANCODE_0) return KEY_0;
  for (const ScanPair& pair : kByPosition)
    if (pair.scancode == scancode) return pair.code;
  // Reached only when neither the symbol nor the position is known.
  return -1;
}

}  // namespace platform::detail
