// The statistics panel that ends every round: the round's tally rolled into
// the score, the phrase and its quote, and the button to the next round or
// to the end of the game.
#pragma once

#include <memory>
#include <string>

class TButton;
class TGameChannel;

class TVictoryBox {
 public:
  static constexpr int stateRoundEnd = 0;  // another round follows
  static constexpr int stateGameEnd = 1;   // the last round of a fixed game
  static constexpr int stateGameOver = 2;  // a missed phrase ended an open game

  std::shared_ptr<TButton> btnButton;
  int posx = 0;  // the panel's centre x
  int posy = 330;
  int state = stateRoundEnd;
  int StatisticsCounter = 0;  // the value the counting row shows
  int SumCounter = 0;         // the tally's stage, 0..5
  std::shared_ptr<TGameChannel> printSoundChannel;  // the looping "statsscreen"

  TVictoryBox();
  virtual ~TVictoryBox() = default;

  virtual int Init(int gameOver);
  // Its button or Enter starts the next round or ends the game.
  virtual int Logic();
  virtual int Draw();
  virtual int DrawStatistics(int top, int gap);
  virtual int DrawRoundEnd(int top, int gap);
  virtual int DrawGameOver(int top, int gap);
  virtual int DrawGameEnd(int top, int gap);
  // The game is left at the panel: what its button would keep is kept, the
  // points banked and the next round dealt, or the game set to its end.
  void Leave();

 private:
  // The whole phrase, then the title and the statistics.
  void DrawPanel(const std::string& titleKey, int top, int gap);
  void DrawRow(const std::string& label, const std::string& value, int y) const;
  // One step of the counting row; the value to show.
  int Tally(int rate, int target);
  void StopSound();
  // The pending points into the score, the round's cleared, the sound off.
  void Bank();
  // The button or Enter: the points banked, then the next round or the end,
  // which leaving reaches without the applause and its wait.
  void Close(bool leaving);
  void NextRound();
  void EndGame();
};

using TVictoryBoxPtr = std::shared_ptr<TVictoryBox>;
