// Bringing the platform layer up and down.
#pragma once

namespace platform {

enum class Backend { Sdl, Headless };

// Sdl: the real window, OpenGL and OpenAL Soft. Headless: no display; images
// live in memory, draws are recorded (see HeadlessRenderer.h), the display
// offers an 800 x 600 mode, audio is "None" unless a driver is asked for.
void init(Backend backend);
Backend backend();
void shutdown();

}  // namespace platform
