// What the round, its boards and its boxes share: where a phrase tile stands,
// a phrase character's letter number, and letter pictures drawn only when
// loaded.
#pragma once

#include "platform/Image.h"

// Centre x of tile i of a phrase of `length` characters shown on the line
// whose centre is posx: tiles are 17 px apart, and a phrase of more than 33
// characters stands 40 px further left. Letter flights, hints and every tile
// drawing aim here.
int PhraseTileCentreX(int posx, int length, int i);
// 1..26 for the phrase characters a..z; 0 for a blank or anything else,
// which no letter table is indexed by.
int PhraseLetterNumber(char c);
// A letter picture at (x, y), frame 0; nothing for an empty slot.
void DrawLetterPicture(const platform::ImagePtr& image, float x, float y);
