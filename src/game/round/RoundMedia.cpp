/*
 * Shared round helpers: tile geometry and letter numbers, plus sound and picture drawing that
 * silently skip when their bank, channel pool or game object is absent.
 */
#include "game/round/RoundMedia.h"

#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gfx/TImageBank.h"
#include "platform/Draw.h"

int PhraseTileCentreX(int posx, int length, int i) {
  // Example: posx 400, length 34, i 0: 400-289+8-40 = 79.
  const int shift = length > 33 ? 40 : 0;
  return posx - (length * 17) / 2 + 17 * i + 8 - shift;
}

int PhraseLetterNumber(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0; }

void PlayRoundSound(const std::string& name) {
  if (!sounds || !Game || !Game->Channels) return;
  std::shared_ptr<TGameSound> sound = sounds->Find(name);
  if (sound) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

void DrawBankPicture(const std::shared_ptr<TImageBank>& bank, const std::string& name, float x,
                     float y) {
  if (!bank) return;
  TGameImagePtr picture = bank->Find(name);
  // A name the bank returns nothing for draws nothing.
  if (picture) picture->Draw(x, y);
}

void DrawLetterPicture(const platform::ImagePtr& image, float x, float y) {
  if (image) platform::drawImage(*image, x, y, 0);
}
