// The blocking message box: drawn and flipped in its own loop until a key or
// a click, over the input state the game core keeps.
#pragma once

#include <string>

// A box of width x height centred in the picture until a key or a click.
int ccDialogOK(const std::string& message, int width, int height);
