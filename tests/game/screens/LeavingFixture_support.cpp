/*
 * Plays one word through a real large-board game and reads the player's file back to check it.
 * StartGame deals the game, plants the score, the phrase and "tea", and records in `before` what
 * the save should start from. PlayTea drags and taps the word and keeps its points in `points`.
 * The leave helpers quit by the question or by ending the program, and ExpectTheWordKeptOnce
 * compares the file with `before` plus one word. StartGame must come first, since PlayTea checks
 * tries against `before`.
 */
#include "game/screens/LeavingFixture.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "platform/Keys.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "startup/ConfigFile.h"
#include "startup/Shutdown.h"

namespace screenstest {

// EndTheProgram runs the shutdown steps, so their count is put back before the base fixture resets
// the rest.
void LeavingTest::TearDown() {
  ShutdownStepsDone = 0;
  ScreensTest::TearDown();
}

void LeavingTest::StartGame(bool pages, const std::string& phrase, int score, int rounds) {
  // Tutorial pages 0 to 4 follow `pages`; page 5 stays off in every case.
  showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = pages;
  showtutorial5 = 0;
  ChosenSize = "gametypelarge";
  NumRounds = rounds;
  Enter(GameScreen);
  ASSERT_TRUE(gameplay);
  // Waits, for at most 3000 ticks, until the buttons are enabled again after the deal, so nothing
  // is planted mid-deal.
  for (int tick = 0; tick < 3000 && states->disableButtons != 0; ++tick) Tick();
  ASSERT_EQ(states->disableButtons, 0);
  gameplay->scorebox->score = score;
  gameplay->phrasebox->phrase = phrase;
  const std::string row = "tea";
  // Letters are stored 1-based: 't' - 'a' + 1 is 20, 'e' is 5 and 'a' is 1, in columns 0 to 2 of
  // row 0.
  for (size_t i = 0; i < row.size(); ++i)
    gameplay->letterbox->letters(int(i), 0)->letter = row[i] - 'a' + 1;
  // Rebuilt so the counts match the letters just written.
  gameplay->letterbox->BuildLetterCountTable();
  if (pages) {
    Tick();
    ASSERT_TRUE(gameplay->Tutorial0->showThisTutorial);
    Click(gameplay->Tutorial0->menu, "tutclose");
    Tick(3);
    ASSERT_TRUE(gameplay->Tutorial1->showThisTutorial);
  }
  // The score comes from the argument, since it was set on the score box only; the used letters
  // come from the phrase box.
  const TSaveData& data = *currentProfile->savedata;
  before = {data.numWords,         data.triesLeft,        score,
            data.bestWord,         gameplay->phrasebox->usedLetters,
            data.numPhrasesSolved, data.numPhrasesFailed, data.currentRound,
            data.totalRounds,      phrase};
}

void LeavingTest::PlayTea() {
  const TLetterBox& board = *gameplay->letterbox;
  const int y = board.posy;
  Post(platform::EventId::MouseMove, 0, board.posx, y);
  Post(platform::EventId::MouseDown, 1, board.posx, y);
  Tick();
  // Eight moves of 13 px, two ticks each, carry the pointer to posx + 104, where the release
  // completes "tea".
  for (int step = 1; step <= 8; ++step) {
    Post(platform::EventId::MouseMove, 0, board.posx + 13 * step, y);
    Tick(2);
  }
  const int x = board.posx + 104;
  Post(platform::EventId::MouseUp, 1, x, y);
  Tick(3);
  ASSERT_EQ(gameplay->currentword->word, "tea");
  // Taken before the play, so the later checks can add it to `before.score`.
  points = gameplay->scorebox->GetWordScore("tea");
  // Press and release in the same tick, a tap on the last letter, plays the selected word.
  Post(platform::EventId::MouseDown, 1, x, y);
  Post(platform::EventId::MouseUp, 1, x, y);
  Tick();
  ASSERT_EQ(currentProfile->savedata->triesLeft, before.tries - 1) << "the word was played";
  ASSERT_TRUE(FlightsInTheAir());
}

bool LeavingTest::FlightsInTheAir() {
  bool flying = false;
  if (gameplay->effectBox && gameplay->effectBox->effects)
    gameplay->effectBox->effects->ForEach([&](TEffect& effect) {
      // An effect counts as in the air while not done, except those of type 2.
      if (effect.effecttype != 2 && effect.done == 0) flying = true;
    });
  return flying;
}

void LeavingTest::LetItLand() {
  // Also waits until the score's running-up amount is used up, for at most 3000 ticks.
  for (int tick = 0; tick < 3000 && (FlightsInTheAir() || gameplay->scorebox->scoreadder > 0);
       ++tick)
    Tick();
  ASSERT_FALSE(FlightsInTheAir());
  ASSERT_EQ(gameplay->scorebox->score, before.score + points);
}

void LeavingTest::LeaveThroughTheQuestion() {
  Key(platform::KEY_ESCAPE);
  Tick();
  ASSERT_TRUE(gameGUI->QuitInput);
  Key(platform::KEY_Y);
  Tick();
  ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
}

void LeavingTest::EndTheProgram(bool closeBox) {
  if (closeBox) {
    // The close box arrives as the application's terminate event.
    Post(platform::EventId::AppTerminate);
  } else {
    // Ctrl is held and Q pressed, and neither is released while the loop runs.
    PressKey(platform::KEY_LCONTROL);
    PressKey(platform::KEY_Q);
  }
  int answer = 0;
  // LogicWrapper is called directly so its answer can be read; -1 means the main loop ends, which
  // is awaited for up to 400 ticks.
  for (int tick = 0; tick < 400 && answer != -1; ++tick) {
    Game->FixedRateLogic->SetDelta(1.0f);
    answer = Game->LogicWrapper();
  }
  ASSERT_EQ(answer, -1) << "the loop ended";
  // The shutdown work then runs, as the program would after its loop.
  ShutdownWork();
}

Saved LeavingTest::ReadSaved() const {
  const std::string path = WritableDir() + "profiles/" + kPlayer + ".dat";
  const std::string bytes = testsupport::ReadText(path);
  TPlayerDat dat;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void; after a failed read this still returns what `dat` holds.
  EXPECT_EQ(ReadPlayerDat({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, dat), 1);
  return {dat.numWords,         dat.triesLeft,        dat.game.score,    dat.bestWord,
          dat.game.usedLetters, dat.numPhrasesSolved, dat.numPhrasesFailed, dat.currentRound,
          dat.totalRounds,      dat.game.phrase};
}

void LeavingTest::ExpectTheWordKeptOnce() const {
  const Saved saved = ReadSaved();
  EXPECT_EQ(saved.words, before.words + 1);
  EXPECT_EQ(saved.bestWord, "tea");
  // Only 't' is checked, because a test may mark 'e' and 'a' as used before the word is played.
  EXPECT_EQ(saved.used['t' - 'a'], 1);
  EXPECT_EQ(saved.score, before.score + points);
  EXPECT_EQ(saved.tries, before.tries - 1);
}

}  // namespace screenstest
