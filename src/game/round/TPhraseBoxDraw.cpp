// The phrase box's drawing: the category name, the tiles with their glow
// wave, the used-letter row, the build, and the complete phrase and quote of
// the statistics panel.
#include "game/boxes/TGlow.h"
#include "game/round/GameHelpers.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "platform/Draw.h"
#include "publisher/qcText.h"
#include "util/Globals.h"

void TPhraseBox::DrawTile(int i, const platform::ImagePtr& picture) const {
  const float x = float(PhraseTileCentreX(posx, int(phrase.size()), i));
  const float y = float(posy + 40);
  DrawLetterPicture(picture, x, y);
  // The wave lights a tile during its glow's second sine cycle only.
  if (size_t(i) >= letterLights.size() || !letterLights[size_t(i)]) return;
  const TGlow& glow = *letterLights[size_t(i)];
  // The tile is drawn a second time between Process1_StartGlow and Process2_EndGlow, and only
  // after the wave has reached tile i.
  if (lightCounter > float(lightWait + lightSeparator * i) && glow.numWraps == 1) {
    letterLights[size_t(i)]->Process1_StartGlow();
    DrawLetterPicture(picture, x, y);
    letterLights[size_t(i)]->Process2_EndGlow();
  }
}

int TPhraseBox::Draw() {
  if (state == stateNormal) {
    DrawUsedLetters();
    DrawPhrase();
  } else if (state == stateBuild) {
    DrawBuild();
  }
  if (btnGuess) btnGuess->Draw();
  return 0;
}

int TPhraseBox::DrawPhrase() {
  qcDrawBitmapText(phrasecategory, float(posx), float(posy - 5), BitMapFont25, 1, 0,
                   ScreenFadeCounter >= 1.0f ? 1 : 0, 0);
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] == ' ') continue;
    const int n = PhraseLetterNumber(phrase[i]);
    // imgPhrase[0] is the hidden tile and imgPhrase[n] is letter n; blanks have no tile.
    DrawTile(int(i), imgPhrase[n > 0 && usedLetters[size_t(n - 1)] != 0 ? size_t(n) : 0]);
  }
  return 0;
}

int TPhraseBox::DrawUsedLetters() {
  for (int n = 1; n <= 26; ++n) {
    const platform::ImagePtr& picture =
        usedLetters[size_t(n - 1)] != 0 ? imgUsed[size_t(n)] : imgUsedDark[size_t(n)];
    // With posx 400, cell 1 is at x 188 and cell 26 is at x 613.
    DrawLetterPicture(picture, float(posx - 212 + usedletterwidth * (n - 1)), float(posy + 179));
  }
  return 0;
}

int TPhraseBox::DrawBuild() {
  if (!(progress > 0.1f && progress < 1.0f)) return 0;
  platform::setAlpha(progress);
  qcDrawBitmapText(phrasecategory, float(posx), float(posy - 5), BitMapFont25, 1, 0, 1, 0);
  platform::setAlpha(1.0f);
  // The used-letter row and the phrase's cells fill from the left.
  const int cells = int(26.0f * progress);
  // At progress 0.5, cells is 13 and 14 cells are drawn; progress stays below 1, so the highest
  // index is 26.
  for (int n = cells + 1; n >= 1; --n)
    DrawLetterPicture(imgUsedDark[size_t(n)], float(posx - 212 + usedletterwidth * (n - 1)),
                      float(posy + 179));
  const int length = int(phrase.size());
  const int shown = int(float(length) * progress);
  // The min keeps i inside the phrase.
  for (int i = std::min(shown, length - 1); i >= 0; --i)
    if (phrase[size_t(i)] != ' ')
      DrawLetterPicture(imgPhrase[0], float(PhraseTileCentreX(posx, length, i)), float(posy + 40));
  return 0;
}

int TPhraseBox::DrawCompletePhrase() {
  qcDrawBitmapText(phrasecategory, float(posx), float(posy - 5), BitMapFont25, 1, 0, 1, 0);
  for (size_t i = 0; i < phrase.size(); ++i)
    if (phrase[i] != ' ') DrawTile(int(i), imgPhrase[size_t(PhraseLetterNumber(phrase[i]))]);
  return 0;
}

int TPhraseBox::DrawQuote() {
  DrawBankPicture(imagesGameplay, "victorytop", float(ScreenWidth / 2), 95.0f);
  // A line count outside 0..4 is set to 0; with 3 lines the quote's y is 145.
  if (numQuoteLines > 4 || numQuoteLines < 0) numQuoteLines = 0;
  qcDrawMultiLineTextBitmapFont(quote, -1.0f, float(100 + 15 * numQuoteLines), BitMapFont20, 0, 1,
                                0, 1, 0);
  return 0;
}
