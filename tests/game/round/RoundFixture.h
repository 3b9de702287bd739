// The round tests' fixture: a headless game with a small dictionary, phrase
// categories set in memory, a player, the play screen's flags and overlay,
// and a round controller whose board, boxes and buttons are stand-ins that
// record what the round asks of them (the boards and boxes are another
// package's; their state is set here directly where a test needs it).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TGuessBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "gui/TButton.h"
#include "profiles/TWordHighScoreList.h"
#include "support/HeadlessGameTest.h"

// What the round asked of a board.
struct BoardCalls {
  int logic = 0, draw = 0, shuffle = 0, shuffleSelected = 0, submit = 0, deselectAll = 0,
      countTable = 0, reverseBuild = 0;
};

// A large board that records the round's calls.
class SpyLargeBoard : public TLetterBoxLarge {
 public:
  BoardCalls calls;
  int Logic() override { return ++calls.logic, 0; }
  int Draw() override { return ++calls.draw, 0; }
  int Shuffle() override { return ++calls.shuffle, 0; }
  int ShuffleSelected() override { return ++calls.shuffleSelected, 0; }
  int Submit() override { return ++calls.submit, 0; }
  int DeSelectAll() override { return ++calls.deselectAll, 0; }
  int BuildLetterCountTable() override { return ++calls.countTable, 0; }
  int SetupReverseBuild() override { return ++calls.reverseBuild, 0; }
  // Stars by letter, as the boards give them.
  int GetCorrectStar(int letter) override { return letter >= 24 ? 2 : letter >= 20 ? 1 : 0; }
  // Every cell dealt with letter (column * 7 + row) % 26 + 1.
  void Deal();
};

// The flights the round started.
class SpyEffects : public TEffectBox {
 public:
  struct Flight {
    int x, y, n;
  };
  std::vector<Flight> letters, hints;
  std::vector<std::string> words;
  int StartInsertedLetter(int x, int y, int n) override {
    letters.push_back({x, y, n});
    return 0;
  }
  int StartCompletedWordButDidNotRevealPhrase(const std::string& word) override {
    words.push_back(word);
    return 0;
  }
  int StartInsertHintLetter(int x, int y, int n) override {
    hints.push_back({x, y, n});
    return 0;
  }
};

// A guess box whose guess is right or wrong as the test says.
class SpyGuessBox : public TGuessBox {
 public:
  int inits = 0, submits = 0, logics = 0, draws = 0;
  int guessIsRight = 0;
  int Init() override { return ++inits, 0; }
  int Logic() override { return ++logics, 0; }
  int Draw() override { return ++draws, 0; }
  // As the real box: a right guess starts the victory itself.
  int Submit() override;
};

class SpyScoreBox : public TScoreBox {
 public:
  std::vector<int> phrases;  // SubmitPhrase's arguments
  int SubmitPhrase(int solved) override {
    phrases.push_back(solved);
    return 0;
  }
};

// A button the test clicks: its next Manage reports a click.
class ClickButton : public TButton {
 public:
  int clickNext = 0;
  int manages = 0;
  int Manage() override {
    ++manages;
    Clicked = clickNext;
    clickNext = 0;
    return 0;
  }
};

// A high-score table that places every score at `place`.
class SpyHighScores : public TWordHighScoreList {
 public:
  int place = 0;
  std::vector<std::pair<std::string, int>> inserted;
  int saves = 0;
  int GetPosition(int) override { return place; }
  int Insert(const std::string& name, int score) override {
    inserted.emplace_back(name, score);
    return 1;
  }
  int Save() override { return ++saves, 0; }
};

class RoundTest : public testsupport::HeadlessGameTest {
 public:
  // Categories of the phrase file, each a name and its phrases.
  using Category = std::pair<std::string, std::vector<std::string>>;

 protected:
  void SetUp() override;
  void TearDown() override;

  static void SetPhrases(const std::vector<Category>& categories);
  // The player's played phrases, oldest first.
  static std::vector<std::string>& Played();
  static int& Tries();
  // The controller's board, boxes and buttons replaced by the recording ones.
  void UseSpies();
  // n ticks of the round controller.
  static void Ticks(int n);
  // Writes button pictures (name and name + "MO", 40 x 20); by default those
  // the round's Init makes its buttons from.
  void WriteButtons(std::initializer_list<const char*> names = {"submit", "guess", "shuffle",
                                                                "gethint"});
  // The built data set's buttons in place of the written ones, for the real
  // boxes and dialogs a sequence opens (the statistics panel, the high-score
  // message).
  void UseBuiltMenus();

  std::shared_ptr<SpyLargeBoard> board;
  std::shared_ptr<SpyEffects> effects;
  std::shared_ptr<SpyGuessBox> guess;
  std::shared_ptr<SpyScoreBox> score;
  std::shared_ptr<ClickButton> shuffleButton, hintButton, guessButton;
  int profileSaves = 0;
  std::vector<int> overrideAtSave;  // OverrideSaveShit at each profile save
};
