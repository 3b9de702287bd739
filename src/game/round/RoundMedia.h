// The round's small drawing and sound helpers: the centre of a phrase tile,
// named sounds on the channel pool, and pictures drawn only when loaded.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TImageBank;

// Centre x of tile i of a phrase of `length` characters shown on the line
// whose centre is posx: tiles are 17 px apart, and a phrase of more than 33
// characters stands 40 px further left. Letter flights, hints and every tile
// drawing aim here.
int PhraseTileCentreX(int posx, int length, int i);
// 1..26 for the phrase characters a..z; 0 for a blank or anything else,
// which no letter table is indexed by.
int PhraseLetterNumber(char c);

// The bank's sound of that name on the channel pool (a missing name is the
// bank's fatal error); nothing while no sound bank or pool exists.
void PlayRoundSound(const std::string& name);

// The bank's picture at (x, y), frame 0; nothing while the bank is not made.
void DrawBankPicture(const std::shared_ptr<TImageBank>& bank, const std::string& name, float x,
                     float y);
// A letter picture at (x, y), frame 0; nothing for an empty slot.
void DrawLetterPicture(const platform::ImagePtr& image, float x, float y);
