// SDL keys to the game's virtual key codes (0..255, see Keys.h).
#pragma once

#include <SDL.h>

namespace platform::detail {

// The code of a key, or -1 when it has none (such keys are dropped). The key
// symbol decides first, so letters follow the keyboard layout; keys whose
// symbol the table lacks (punctuation of other layouts) fall back to their
// position on the keyboard.
int virtualKey(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace platform::detail
