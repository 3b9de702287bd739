// The flights of a submitted word's first letter into the phrase and of the
// word to the score, the hint letters, and the bursts that uncover letters.
#pragma once

#include <memory>
#include <string>

#include "game/boxes/TEffect.h"
#include "gfx/TObjectList.h"

class TEffectBox {
 public:
  // In the order added; none until the first start. Effects leave it while
  // it is walked.
  std::shared_ptr<TObjectList<TEffect>> effects;
  int PlayRevealedLetterSound = 0;  // 0, 1 or 2

  virtual ~TEffectBox() = default;

  // Letter n (0..25) from the word's first board tile to the tile at (x, y).
  virtual int StartInsertedLetter(int x, int y, int n);
  // The word from its first board tile to the score; it is scored on landing.
  virtual int StartCompletedWordButDidNotRevealPhrase(const std::string& word);
  // A hint letter from (760, 40) to the tile at (x, y).
  virtual int StartInsertHintLetter(int x, int y, int n);
  // Moves the flights, runs their landings, counts down and removes.
  virtual int Logic();
  virtual int Draw();
  // Every flight and burst still pending lands at once, silently: its letter
  // uncovered, the word scored with its statistics. The list is emptied, so
  // nothing lands twice. The phrase is not checked here; a continued game
  // checks it when its board is dealt.
  virtual int LandAll();

 private:
  // Whether Logic ran since the last Draw: when it did not, the round
  // stands still and so do the flights.
  bool movedSinceDraw = false;

  // Appends to effects, making the list on the first start.
  void Add(const TEffectPtr& effect);
  // One tick of each kind.
  void LogicLetterFlight(TEffect& flight);
  void LogicRevealBurst(TEffect& burst);
  void LogicWordFlight(TEffect& flight);
};

using TEffectBoxPtr = std::shared_ptr<TEffectBox>;
