// SDL events to the game's events.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/Events.h"
#include "platform/sdl/Letterbox.h"

namespace platform::detail {

// Where the picture lies in the window, for pointer positions.
struct PointerMapping {
  Letterbox box;
  int pictureW = 800, pictureH = 600;
};

// Appends what `e` means to the game (nothing for most SDL events).
void translateEvent(const SDL_Event& e, const PointerMapping& mapping,
                    std::vector<Event>& out);

}  // namespace platform::detail
