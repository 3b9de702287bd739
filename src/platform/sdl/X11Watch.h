// What SDL's X11 connection reports outside its own calls: a broken
// connection, requests the X server refused, and the end of our window.
#pragma once

#include <SDL.h>

namespace platform::detail {

// Installs Xlib's handlers for both in place of its defaults (and of SDL's),
// which end the program at once without its shutdown. Call once SDL's video
// runs on X11.
void watchX11();

// From now on the loss of this window (another program destroyed it) is a
// request to end, not an error. Call once it is made, on X11.
void watchWindow(SDL_Window* window);
// The X window watched; 0 before watchWindow.
unsigned long watchedWindow();

// What a refused request means to the game.
enum class XErrorMeaning {
  Harmless,    // a window that no longer exists, not ours
  WindowGone,  // our window, or its drawable, no longer exists
  Fatal,
};
XErrorMeaning meaningOf(int errorCode, unsigned long resource, unsigned long ourWindow);

// True for the event that tells our window was destroyed (SDL hands on the
// X server's DestroyNotify once watchWindow asked for system events).
bool windowDestroyedBy(const SDL_Event& e, unsigned long ourWindow);

}  // namespace platform::detail
