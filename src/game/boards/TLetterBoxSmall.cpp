#include "game/boards/TLetterBoxSmall.h"

TLetterBoxSmall::TLetterBoxSmall() : TLetterBox(4, 4, 322, 260) {}
