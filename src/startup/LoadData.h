// Loading every sound and picture of the game behind the loading screen, in a
// fixed order, then starting the title screen and reading the phrases. It
// fills the banks and letter pictures of gfx/GameArt.h.
#pragma once

// Takes loading steps 1, 2 and 5 (the title screen's Load takes 3 and 4).
// Ends with the title screen loaded, started and current.
int LoadData();
int LoadSounds();
// The pointer, the 21 main pictures and the paused sprite.
int LoadImages();
