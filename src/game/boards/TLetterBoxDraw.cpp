// Drawing a board: the background, then the tiles as the board's state shows
// them (in play, fading in, flying in, falling). Drawing writes no field.
#include "game/boards/TLetterBox.h"
#include "game/boxes/TGlow.h"
#include "game/round/GameHelpers.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "platform/Draw.h"
#include "publisher/TBezier.h"

namespace {

// Splits the 200-tick cross-fade into halves: the old letter for the first 100 ticks, the new one
// for the last.
constexpr float kHalfFade = 100.0f;  // the fade counter at which the new letter starts

// Gives -1 without a round or phrase box; -1 matches no dealt letter, so no cell is marked.
int HoveredPhraseLetter() {
  return gameplay && gameplay->phrasebox ? gameplay->phrasebox->currentHighlightedUsedLetter
                                         : -1;
}

}  // namespace

void TLetterBox::DrawTile(int letter, float x, float y) const {
  // Letter 0 draws the empty tile; values outside 0..26 draw nothing.
  if (letter >= 0 && letter <= 26) DrawLetterPicture(TileImages()[size_t(letter)], x, y);
}

void TLetterBox::DrawPicture(const std::string& name, float x, float y) const {
  DrawBankPicture(imagesGameplay, name, x, y);
}

// The second draw, between the glow's start and end calls, lays the pulse over the plain picture.
void TLetterBox::DrawPulse(const std::string& name, float x, float y) const {
  DrawPicture(name, x, y);
  HighlightGlow->Process1_StartGlow();
  DrawPicture(name, x, y);
  HighlightGlow->Process2_EndGlow();
}

int TLetterBox::Draw() {
  // Centres the background on the grid: with 7 columns it sits at posx + 156, the centre of column
  // 3 (52 * 3).
  DrawPicture(BackgroundName(), float(posx + 26 * (width - 1)), float(posy + 26 * (height - 1)));
  switch (state) {
    case stateReady:
      return DrawNormal();
    case stateShuffling:
      return DrawShuffle();
    case stateBuild:
      return DrawBuild();
    case stateReverseBuild:
      return DrawReverseBuild();
    default:
      return 0;  // not dealt yet: the background alone
  }
}

int TLetterBox::DrawNormal() {
  const int phraseLetter = HoveredPhraseLetter();
  // Draws row by row, not in the grid's column-first order.
  for (int r = 0; r < letters.Height(); ++r) {
    for (int c = 0; c < letters.Width(); ++c) {
      const TLetterPtr& cell = letters(c, r);
      if (!cell) continue;
      const float x = float(CellX(c)), y = float(CellY(r));
      if (cell->isFading != 0) {
        DrawFadeLetter(c, r);
      } else {
        DrawTile(cell->letter, x, y);
        const std::shared_ptr<TGlow>& glow = letterLights(c, r);
        // The glow layer is added only once the wave has reached the cell and its glow is on its
        // first wrap.
        if (WaveReached(c, r) && glow && glow->numWraps == 1) {
          glow->Process1_StartGlow();
          DrawTile(cell->letter, x, y);
          glow->Process2_EndGlow();
        }
      }
      // The marks come after the tile so they sit on top; a chosen cell holding the hovered phrase
      // letter gets both pulses.
      if (cell->Selected != 0) DrawPulse("selected", x, y);
      if (cell->letter == phraseLetter) DrawPulse("showingletters", x, y);
      if (cell->star == 1) DrawPicture("starsilver", x + 18, y + 18);
      if (cell->star == 2) DrawPicture("stargold", x + 18, y + 18);
    }
  }
  // The hover mark is drawn last, over every cell; -1 hides it.
  if (highlightedx > -1)
    DrawPulse("highlighted", float(CellX(highlightedx)), float(CellY(highlightedy)));
  return 0;
}

int TLetterBox::DrawFadeLetter(int column, int row) {
  const TLetter& cell = *letters(column, row);
  const float x = float(CellX(column)), y = float(CellY(row));
  DrawTile(0, x, y);
  // The old letter fades out over the empty tile, then the new one fades in.
  if (cell.fadeCounter > kHalfFade) {
    platform::setAlpha((cell.fadeCounter - kHalfFade) / kHalfFade);
    DrawTile(cell.oldLetter, x, y);
  } else {
    platform::setAlpha(1.0f - cell.fadeCounter / kHalfFade);
    DrawTile(cell.letter, x, y);
  }
  if (WaveReached(column, row)) {
    const std::shared_ptr<TGlow>& glow = letterLights(column, row);
    if (glow && glow->numWraps == 1) {
      glow->Process1_StartGlow();
      // The glow pass draws the new letter even during the first half, while the old letter is
      // still fading out.
      DrawTile(cell.letter, x, y);
      glow->Process2_EndGlow();
    }
  }
  // Resets alpha so that later drawing is opaque.
  platform::setAlpha(1.0f);
  return 0;
}

int TLetterBox::DrawShuffle() {
  for (int r = 0; r < letters.Height(); ++r) {
    for (int c = 0; c < letters.Width(); ++c) {
      const TLetterPtr& cell = letters(c, r);
      if (!cell) continue;
      const float x = float(CellX(c)), y = float(CellY(r));
      DrawTile(0, x, y);
      // Alpha rises as the counter falls: with the limit at 100, a counter of 25 gives 0.75.
      platform::setAlpha(1.0f - shuffleCounter / float(ShuffleCounterLimit));
      DrawTile(cell->letter, x, y);
      platform::setAlpha(1.0f);
    }
  }
  return 0;
}

int TLetterBox::DrawBuild() {
  // Nothing is drawn until SetupBuild has made both grids.
  if (buildLetters.Empty() || buildIndex.Empty()) return 0;
  letters.ForEach([this](int c, int r, TLetterPtr& cell) {
    if (!cell) return;
    int x = CellX(c), y = CellY(r);
    // A landed tile (-1) keeps its cell position; the others follow their mover.
    if (buildIndex(c, r) > -1) {
      // Still waiting or flying: a mover that has not moved stands at (0, 0).
      const TBezier& mover = *buildLetters(c, r);
      x = int(mover.x);
      y = int(mover.y);
    }
    // A tile with either coordinate at 0 is skipped, which hides movers that have not moved yet.
    if (x != 0 && y != 0) DrawTile(cell->letter, float(x), float(y));
  });
  return 0;
}

int TLetterBox::DrawReverseBuild() {
  if (reverseBuildLetters.Empty()) return 0;
  letters.ForEach([this](int c, int r, TLetterPtr& cell) {
    if (!cell) return;
    const TReverseBuildLetter& tile = *reverseBuildLetters(c, r);
    const int x = int(tile.x), y = int(tile.y);
    // The same zero test as the fly-in; the falling tiles take their position from
    // reverseBuildLetters but their letter from the board.
    if (x != 0 && y != 0) DrawTile(cell->letter, float(x), float(y));
  });
  return 0;
}
