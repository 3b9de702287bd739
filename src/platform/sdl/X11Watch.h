// What SDL's X11 connection reports outside its own calls: a broken
// connection, and requests the X server refused.
#pragma once

namespace platform::detail {

// Installs Xlib's handlers for both in place of its defaults (and of SDL's),
// which end the program at once without its shutdown. Call once SDL's video
// runs on X11.
void watchX11();

}  // namespace platform::detail
