// A letter board: the grid of letter tiles the player builds words on. Both
// boards (TLetterBoxLarge, 7 x 7, a touching path; TLetterBoxSmall, 4 x 4,
// any order) share these fields and operations; each board overrides the
// operations whose rules differ. The round controller holds the current
// board as a TLetterBox and everyone calls it through its own type, never
// through a cast chosen from the round's mode.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/boards/TGrid.h"
#include "game/boards/TLetter.h"
#include "game/boards/TReverseBuildLetter.h"
#include "platform/Image.h"

class TBezier;
class TGlow;

class TLetterBox {
 public:
  static constexpr int stateShuffling = 1;  // a timed wait nothing enters
  static constexpr int stateReady = 2;      // play: the board takes input
  static constexpr int stateBuild = 3;      // the deal: tiles fly in
  static constexpr int stateReverseBuild = 4;  // the fall after a won round
  static constexpr int ShuffleCounterLimit = 100;
  // The glow wave's clock passes this before the first cell glows; the end
  // of a deal sets the clock to it.
  static constexpr int lightWait = 3000;
  static constexpr int lightSeparator = 20;  // ticks between diagonals of the wave

  int width = 0;  // columns
  int height = 0;  // rows
  int highlightedx = 0;  // the hovered cell, -1 for none
  int highlightedy = 0;
  int lastselectedx = 0;  // the cell chosen last, -1 for none
  int lastselectedy = 0;
  int posx = 0;  // screen centre of cell [0, 0]; cells are 52 px apart
  int posy = 0;
  int mx = 0;  // the cell under the pointer this tick, -1 for none
  int my = 0;
  TGrid<TLetterPtr> letters;  // made by the first deal
  float shuffleCounter = 0.0f;
  int state = 0;  // 0 until the first deal, then a state constant
  int numSelected = 0;  // cells on the word, 0..12
  // 1 from a press that submitted the word (or took a letter back) until the
  // button is seen up over a cell.
  int JustSubmitted = 0;
  TGrid<std::shared_ptr<TBezier>> buildLetters;  // the deal's movers
  TGrid<int> buildIndex;  // launch number of each tile; -1 once landed
  TGrid<TReverseBuildLetterPtr> reverseBuildLetters;
  int buildCounter = 0;       // whole ticks of the deal
  int buildIndexCounter = 0;  // highest launch number allowed to fly
  // Entry n (1..26): cells holding letter n; entry 0 unused.
  std::array<int, 27> LetterCount{};
  TGrid<std::shared_ptr<TGlow>> letterLights;  // the glow wave, one per cell
  float lightCounter = 0.0f;
  std::shared_ptr<TGlow> HighlightGlow;  // pulse of the hover and chosen marks

  virtual ~TLetterBox() = default;

  // Per tick, by state.
  virtual int Logic();
  // The background picture, then by state.
  virtual int Draw();
  // Deals a whole new board and starts the fly-in (stateBuild).
  virtual int Shuffle();
  // New letters for the chosen cells, each queued for a cross-fade in
  // gameplay->lettersToFade.
  virtual int ShuffleSelected();
  // 0, 1 (f h k v w y) or 2 (j q x z).
  virtual int GetCorrectStar(int letter);
  // 1 with the word's first cell written back; else 0 with the last cell
  // visited (-1, -1 without cells).
  virtual int GetFirstSelected(int& column, int& row);
  // a e i o u always, y by a fresh 1-in-3 draw.
  virtual int isVowel(int letter);
  // Re-rolls one cell with the board's rare-letter odds.
  virtual int ShuffleNumber(int column, int row);
  // Frees every chosen cell and empties the word.
  virtual int DeSelectAll();
  virtual int HighlightLetter(int column, int row);
  // One letter, leaning toward vowels.
  virtual int GetRandomNumber();
  // Makes a dealt board keep its vowel share and letter caps.
  virtual int EnforceShuffleRules();
  virtual int BuildLetterCountTable();
  virtual int LogicShuffle();
  // Pointer, presses and the glow wave.
  virtual int LogicNormal();
  virtual int LogicBuild();
  virtual int LogicReverseBuild();
  // Takes the chosen cells' letters off LetterCount (the cells stay chosen).
  virtual int Submit();
  virtual int SetupBuild();
  virtual int SetupReverseBuild();
  // The board's selection rules for one cell.
  virtual int SelectLetter(int column, int row);
  // Cuts the word back after place n (-1: the whole word).
  virtual int DeSelectAllAfter(int n);
  virtual int DeSelectLetter(int column, int row);
  virtual int DrawFadeLetter(int column, int row);
  virtual int DrawNormal();
  virtual int DrawShuffle();
  virtual int DrawBuild();
  virtual int DrawReverseBuild();

 protected:
  // The board's size and place; the glow grid and the highlight glow.
  TLetterBox(int columns, int rows, int x, int y);

  // What each board has of its own.
  virtual const std::array<platform::ImagePtr, 27>& TileImages() const = 0;
  virtual const char* BackgroundName() const = 0;
  // The columns of a row in the deal's launch order.
  virtual const std::vector<int>& LaunchOrder(int row) const = 0;
  // What the end of a deal hands the round (tutorial pages, phrase check).
  virtual void DealEnded() = 0;
  // A press (n = 1) or a held press (n > 1) on the cell [mx, my].
  virtual void PressCell(int n);

  // One re-roll check of ShuffleNumber: a cell holding `letter` is drawn
  // again when Rand(1, high) > above.
  struct RerollCheck {
    int letter;
    int high;
    int above;
  };
  using RerollChecks = std::array<RerollCheck, 8>;
  // ShuffleNumber with the board's odds.
  int RerollCell(int column, int row, const RerollChecks& checks);
  // EnforceShuffleRules with the board's caps on w and on any one letter.
  int EnforceRules(int wCap, int letterCap);
  // ShuffleSelected: a re-rolled letter already on more than `countAbove`
  // other cells is drawn again, at most maxRerolls times (-1: until it fits).
  int RerollChosenCells(int countAbove, int maxRerolls);
  // LogicReverseBuild with the board's fall acceleration per tick.
  int Fall(float acceleration);
  // The word's length limit: 12 tiles, 11 with a q.
  bool RefusedByLength(const TLetter& tile) const;
  // Puts the free cell at the end of the word.
  void AppendToWord(int column, int row);
  // The word's validity looked up afresh after letters left it.
  void RecheckWord() const;
  // The centre of a cell on the screen.
  int CellX(int column) const { return posx + 52 * column; }
  int CellY(int row) const { return posy + 52 * row; }
  // Whether the glow wave has reached the cell.
  bool WaveReached(int column, int row) const;
  void DrawTile(int letter, float x, float y) const;
  void DrawPicture(const std::string& name, float x, float y) const;
  // The picture, then again in HighlightGlow.
  void DrawPulse(const std::string& name, float x, float y) const;
};

using TLetterBoxPtr = std::shared_ptr<TLetterBox>;
