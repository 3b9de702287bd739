// The boards' fixture: the headless game with Delta 1, a round controller
// whose word appends entered letters at once (the round's own word is tested
// with the round), a small dictionary, the shared flags, the pointer, the
// board pictures made in memory (each named, so recorded draws can be told
// apart) and a sound bank that records what was asked to play.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/TChannelArray.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TWordList.h"
#include "game/screens/TState.h"
#include "gfx/TImageBank.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "publisher/QVMouse.h"
#include "startup/ConfigFile.h"
#include "gfx/GameArt.h"
#include "support/HeadlessGameTest.h"

namespace boardtest {

// The word being built, as the round's word behaves seen from the board: an
// entered letter is appended at once ("qu" for a q); Submit asks the board to
// count and re-roll the word, unless told to refuse (the last try).
class FakeWord : public TCurrentWord {
 public:
  int submits = 0;
  int clears = 0;
  bool refuse = false;

  int EnterLetter(int n) override {
    word += char('a' + n - 1);
    if (n == 17) word += 'u';
    return 0;
  }
  int ClearWord() override {
    ++clears;
    word.clear();
    isValidWord = 0;
    return 0;
  }
  int Submit() override {
    ++submits;
    if (refuse) return 0;
    gameplay->letterbox->Submit();
    gameplay->letterbox->ShuffleSelected();
    ClearWord();
    return 0;
  }
};

class FakeDictionary : public TWordList {
 public:
  std::set<std::string> known;
  int IsValidWord(const std::string& w) const override { return known.count(w) ? 1 : 0; }
};

class RecordingSounds : public TSoundBank {
 public:
  std::vector<std::string> played;
  std::shared_ptr<TGameSound> Find(const std::string& name) override {
    played.push_back(name);
    return nullptr;  // nothing reaches the audio
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& p : played) n += p == name;
    return n;
  }
};

inline const std::vector<std::string>& NamedPictures() {
  static const std::vector<std::string> names{
      "letterboxlarge", "letterboxsmall", "selected",       "highlighted",
      "showingletters", "starsilver",     "stargold",       "arrowleft",
      "arrowright",     "arrowup",        "arrowdown",      "arrowdownleft",
      "arrowdownright", "arrowupleft",    "arrowupright"};
  return names;
}

class BoardTest : public testsupport::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    platform::seedRnd(20240601u);
    Game->Channels = std::make_shared<TChannelArray>();  // no channels: nothing plays
    soundBank = std::make_shared<RecordingSounds>();
    sounds = soundBank;
    states = std::make_shared<TState>();
    kmouse = std::make_shared<QVMouse>();
    dictionary = std::make_shared<FakeDictionary>();
    wordlist = dictionary;
    gameplay = std::make_shared<TGamePlay>();
    word = std::make_shared<FakeWord>();
    gameplay->currentword = word;
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = 0;
    showtutorial5 = 0;
    MakePictures();
  }

  void TearDown() override {
    gameplay = nullptr;
    wordlist = nullptr;
    states = nullptr;
    kmouse = nullptr;
    sounds = nullptr;
    imagesGameplay = nullptr;
    imgNormal.fill(nullptr);
    imgSmall.fill(nullptr);
    HeadlessGameTest::TearDown();
  }

  void MakePictures() {
    imagesGameplay = std::make_shared<TImageBank>();
    for (const std::string& name : NamedPictures()) {
      auto image = platform::Image::create(8, 8);
      imagesGameplay->Insert(platform::toUpper(name),
                             TGameImage::CreateFromImage(image, name, 1));
      pictureNames[image.get()] = name;
    }
    for (int n = 0; n <= 26; ++n) {
      imgNormal[size_t(n)] = platform::Image::create(8, 8);
      imgSmall[size_t(n)] = platform::Image::create(8, 8);
      pictureNames[imgNormal[size_t(n)].get()] = "tile" + std::to_string(n);
      pictureNames[imgSmall[size_t(n)].get()] = "small" + std::to_string(n);
    }
  }

  // The name of what a recorded call drew ("tile5", "small0", "selected"...).
  std::string NameOf(const platform::DrawCall& call) const {
    auto it = pictureNames.find(call.image);
    return it == pictureNames.end() ? "?" : it->second;
  }

  // A new board as a new round gets it: a fresh word, no queued fades.
  template <class Board>
  std::shared_ptr<Board> NewBoard() {
    word = std::make_shared<FakeWord>();
    gameplay->currentword = word;
    gameplay->lettersToFade.Clear();
    auto board = std::make_shared<Board>();
    gameplay->letterbox = board;
    gameplay->currentMode = std::is_same_v<Board, TLetterBoxSmall> ? 1 : 0;
    return board;
  }

  // A dealt board, its deal run to the end.
  template <class Board>
  std::shared_ptr<Board> ReadyBoard() {
    auto board = NewBoard<Board>();
    board->Shuffle();
    for (int tick = 0; tick < 2000 && board->state == TLetterBox::stateBuild; ++tick)
      board->Logic();
    soundBank->played.clear();
    return board;
  }

  // Letters written column by column ("abc..." of width x height).
  static void SetLetters(TLetterBox& board, const std::string& text) {
    if (board.letters.Empty()) board.Shuffle();
    size_t i = 0;
    board.letters.ForEach([&](int, int, TLetterPtr& cell) {
      cell->letter = text[i++] - 'a' + 1;
      cell->star = board.GetCorrectStar(cell->letter);
    });
    board.BuildLetterCountTable();
  }
  static int Letter(char c) { return c - 'a' + 1; }

  // The pointer over a cell's centre with the left button held n ticks.
  void PointAt(const TLetterBox& board, int column, int row, int held = 0) {
    kmouse->x = board.posx + 52 * column;
    kmouse->y = board.posy + 52 * row;
    kmouse->MBL = held;
    kmouse->MBR = 0;
  }
  // A press on a cell, one ready tick; then the button up over it, one tick.
  void Click(TLetterBox& board, int column, int row) {
    PointAt(board, column, row, 1);
    board.Logic();
    PointAt(board, column, row, 0);
    board.Logic();
  }

  std::shared_ptr<RecordingSounds> soundBank;
  std::shared_ptr<FakeDictionary> dictionary;
  std::shared_ptr<FakeWord> word;
  std::map<const platform::Image*, std::string> pictureNames;
};

}  // namespace boardtest
