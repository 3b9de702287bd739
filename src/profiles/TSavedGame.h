// A game in progress as the player file keeps it: the board's cells, the
// hidden phrase and the score. The player files read and write this record;
// the running game copies itself into it and back (RunningGame.h).
#pragma once

#include <array>
#include <string>
#include <vector>

class TSavedGame {
 public:
  // One board cell as stored.
  struct Cell {
    int letter = 0;  // 1..26 for a..z
    int Selected = 0;
    int selectionindex = -1;
    int star = 0;  // 0 none, 1 silver, 2 gold
  };

  int currentMode = 0;  // 0 the large board (49 cells), 1 the small one (16)
  int isModeMixed = 0;
  std::vector<Cell> cells;  // column by column, each column top to bottom
  std::string phrase;
  std::string phrasecategory;
  std::array<int, 26> usedLetters{};  // a..z
  std::string quote;                  // line breaks as CR LF
  int numQuoteLines = 0;
  int score = 0;       // the score shown
  int scoreadder = 0;  // points still running into it
  int roundScore = 0;
};
