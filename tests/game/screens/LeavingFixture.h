// The fixture of the leaving tests: a short game on the large board dealt on
// the built data, a phrase planted and "tea" along the top row of the board,
// played as the player plays it, then left through the leave question or
// ended as the program ends (Ctrl+Q, the close box), and the player's file
// read back.
#pragma once

#include <array>
#include <string>

#include "game/screens/ScreensFixture.h"

namespace screenstest {

// What a player's ".dat" holds of the game in progress.
struct Saved {
  int words = 0;
  int tries = 0;
  int score = 0;  // shown plus still running up
  std::string bestWord;
  std::array<int, 26> used{};
  int solved = 0;  // phrases
  int failed = 0;
  int round = 0;
  int rounds = 0;
  std::string phrase;
};

class LeavingTest : public ScreensTest {
 protected:
  void TearDown() override;

  // A game of `rounds` rounds on the large board, with or without the large
  // board's tutorial pages, dealt; the score already made (a game that has
  // scored is saved; 0 for a new game's first word), the phrase planted, and
  // "tea" along the top row.
  void StartGame(bool pages, const std::string& phrase, int score = 500, int rounds = 5);
  // "tea" dragged across the top row and played with a tap on its last letter.
  void PlayTea();
  static bool FlightsInTheAir();
  // Ticks until the word's flights have landed and its points are in.
  void LetItLand();
  // Escape, then Yes: back to the title, saving on the way.
  void LeaveThroughTheQuestion();
  // A request to end the program (Ctrl+Q, or the window's close box), the
  // loop run until it ends, then the shutdown.
  void EndTheProgram(bool closeBox);
  Saved ReadSaved() const;
  // The saved game counts "tea" once: one word more, its letter used, its
  // points on the score, one try spent.
  void ExpectTheWordKeptOnce() const;

  Saved before;
  int points = 0;
};

}  // namespace screenstest
