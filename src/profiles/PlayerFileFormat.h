// The bytes of a player's ".dat" and ".phr" files, kept apart from the disk
// so that any bytes can be read (and checked) the way a file on disk is.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "profiles/CategoriesEnabled.h"
#include "profiles/TSavedGame.h"

// Cells stored for the large (7 x 7) and the small (4 x 4) board.
inline constexpr int kLargeBoardCells = 49;
inline constexpr int kSmallBoardCells = 16;
// The played phrases a player keeps; older ones are dropped on reading.
inline constexpr int kMaxPreviousPhrases = 250;

// A ".dat", row by row.
class TPlayerDat {
 public:
  // Written: 1 stores `game` as the game in progress (its score rows the
  // shown score plus the points still running up, and the round score); 0
  // stores the blank block and zero score rows. Read: `game` always holds
  // what the block held, its score the score row and scoreadder 0.
  int gameForm = 0;
  TSavedGame game;
  std::array<int, MAX_CATEGORIES> categories{};
  float averageWordLength = 0.0f;
  std::string bestWord;
  std::string longestWord;
  int savedScore = 0;
  int numPhrasesFailed = 0;
  int numPhrasesSolved = 0;
  int numWords = 0;
  int currentRound = 0;
  int totalRounds = 0;
  int triesLeft = 0;
};

std::vector<uint8_t> WritePlayerDat(const TPlayerDat& dat);
// 1 with dat filled when the bytes hold a whole ".dat" (format marker 1,
// every row up to the end marker); 0 with dat untouched for a damaged or
// short one. Every count is bounded by the bytes.
int ReadPlayerDat(std::span<const uint8_t> bytes, TPlayerDat& dat);

std::vector<uint8_t> WritePlayerPhr(const std::vector<std::string>& phrases);
// The phrases the bytes hold, oldest first: no more than the count says nor
// than the bytes hold, and only the newest kMaxPreviousPhrases of them.
std::vector<std::string> ReadPlayerPhr(std::span<const uint8_t> bytes);
