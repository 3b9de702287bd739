/*
 * Phrase tile positions, letter numbers and letter-picture drawing that skips empty slots.
 */
#include "game/round/GameHelpers.h"

#include "platform/Draw.h"

int PhraseTileCentreX(int posx, int length, int i) {
  const int shift = length > 33 ? 40 : 0;
  // E.g. posx 400, length 10, i 0: 400-85+8 = 323.
  return posx - (length * 17) / 2 + 17 * i + 8 - shift;
}

int PhraseLetterNumber(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0; }

void DrawLetterPicture(const platform::ImagePtr& image, float x, float y) {
  if (image) platform::drawImage(*image, x, y, 0);
}
