// The fixture of the play-screen box tests: the publisher fixture (headless
// drawing, Delta 1, the main image bank, button sounds) plus what the boxes
// take from the rest of the game: a round controller with recording stand-ins
// for the board, the word and the phrase, a current player, the play-screen
// flags, a text table, fonts that record what they draw, the play-screen
// pictures, a pool of fake channels and sounds that count their plays, and
// the built particle files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "profiles/TSaveData.h"
#include "publisher/PublisherFixture.h"

// One text drawn through a bitmap font, with the drawing state of the call.
struct DrawnText {
  std::string text;
  double x = 0, y = 0;
  int centre = 0;
  int shadow = 0;  // drawn with the font's shadow pass first
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  platform::Blend blend = platform::Blend::Alpha;
  const TBitmapFont* font = nullptr;
};

class RecordingFont : public TBitmapFont {
 public:
  explicit RecordingFont(std::vector<DrawnText>& log) : log_(log) {}
  int Draw(const std::string& text, double x, double y, uint8_t centre, uint8_t right,
           int roundX, int roundY, int shadow, int vCentre) override;

 private:
  std::vector<DrawnText>& log_;
  bool shadowPending_ = false;
};

// A board whose word starts at a chosen cell.
class StubBoard : public TLetterBoxLarge {
 public:
  StubBoard() = default;
  int GetFirstSelected(int& column, int& row) override {
    column = firstColumn;
    row = firstRow;
    return 1;
  }
  int Shuffle() override {
    ++shuffles;
    return 0;
  }
  int firstColumn = 0;
  int firstRow = 0;
  int shuffles = 0;
};

class StubPhraseBox : public TPhraseBox {
 public:
  int RevealLetter(int n) override {
    revealed.push_back(n);
    return 0;
  }
  int CheckIfPhraseIsCorrect() override {
    ++checks;
    return 0;
  }
  int ReadNewPhrase(int flag) override {
    readFlags.push_back(flag);
    return 1;
  }
  int Clear() override {
    ++clears;
    return 0;
  }
  int VictoryLogic() override {
    ++victoryTicks;
    return 0;
  }
  int DrawQuote() override {
    ++quotesDrawn;
    return 0;
  }
  int DrawCompletePhrase() override {
    ++phrasesDrawn;
    return 0;
  }
  std::vector<int> revealed;
  int checks = 0;
  std::vector<int> readFlags;
  int clears = 0;
  int victoryTicks = 0;
  int quotesDrawn = 0;
  int phrasesDrawn = 0;
};

class StubWord : public TCurrentWord {
 public:
  int ClearWord() override {
    ++clears;
    word.clear();
    isValidWord = 0;
    return 0;
  }
  int clears = 0;
};

class StubGamePlay : public TGamePlay {
 public:
  int InitVictoryMode() override {
    ++victories;
    return 0;
  }
  int victories = 0;
};

class BoxesTest : public PublisherTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TSaveData& record();
  StubBoard& board();
  StubPhraseBox& phrase();
  StubWord& word();
  StubGamePlay& round();

  // How often the bank's sound of that name was played.
  int plays(const std::string& name) const;
  // The texts drawn since the last clearTexts(), in order.
  std::vector<DrawnText> texts;
  void clearTexts() { texts.clear(); }
  // The first drawn text that starts with the prefix; fails when none does.
  DrawnText textStartingWith(const std::string& prefix) const;
  // Where the bank's picture was drawn.
  std::vector<platform::DrawCall> drawsOfGameplay(const std::string& name) const;

  std::shared_ptr<StubGamePlay> game;
  std::vector<std::shared_ptr<testsupport::FakeChannel>> fakes;
  std::map<std::string, std::shared_ptr<CountingSound>> bankSounds;
};
