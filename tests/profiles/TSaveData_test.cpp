// Save data: a new game's record shares the played-phrase list of the old
// one; the saved-game question reads the player's file with no round running.
#include "profiles/TSaveData.h"

#include "ProfilesFixture.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "profiles/RunningGame.h"
#include "startup/ConfigFile.h"

namespace {

TEST(SaveDataTest, CreateFromNoneHasNoPlayedPhraseList) {
  EXPECT_EQ(TSaveData::Create(nullptr)->previousPhrases, nullptr);
}

TEST(SaveDataTest, CreateSharesTheOldListAndStartsTheStatisticsAfresh) {
  // A record with statistics, passed to Create to see which parts carry over.
  auto old = std::make_shared<TSaveData>();
  old->numWords = 7;
  old->currentScore = 300;
  old->bestWord = "quartz";
  auto fresh = TSaveData::Create(old);
  EXPECT_EQ(fresh->numWords, 0);
  EXPECT_EQ(fresh->currentScore, 0);
  EXPECT_EQ(fresh->bestWord, "");
  // Pushing through the new record shows up in the old one, so the list is shared rather than
  // copied.
  fresh->previousPhrases->push_back("a stitch in time");
  ASSERT_EQ(old->previousPhrases->size(), 1u);
  EXPECT_EQ(old->previousPhrases->front(), "a stitch in time");
}

TEST(SaveDataTest, TutorialPagesAreTheConfigSwitchesAndOthersAreOn) {
  int* switches[] = {&showtutorial0, &showtutorial1, &showtutorial2,
                     &showtutorial3, &showtutorial4, &showtutorial5};
  // These are program-wide config switches; they are all set back to 1 at the end so later tests
  // find them on.
  for (int* s : switches) *s = 0;
  showtutorial3 = 1;
  TSaveData data;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(data.IsTutorialEnabled(k), k == 3 ? 1 : 0) << k;
  // Pages outside 0 to 5, such as 6 and -1, are always enabled.
  EXPECT_EQ(data.IsTutorialEnabled(6), 1);
  EXPECT_EQ(data.IsTutorialEnabled(-1), 1);
  for (int* s : switches) *s = 1;
}

class ProgressSaveTest : public ProfilesTest {
 protected:
  void savedScore(int score) {
    // An Anna.dat holding a saved game form 1 with the given score.
    TPlayerDat dat;
    dat.gameForm = 1;
    dat.game.score = score;
    const std::vector<uint8_t> bytes = WritePlayerDat(dat);
    writeProfileFile("Anna.dat", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(ProgressSaveTest, AGameCanBeContinuedWhenTheFileHoldsAScore) {
  const struct {
    int score;
    int answer;
  } cases[] = {{0, 0}, {1, 1}, {480, 1}};
  // Each case remakes the player and the hooks, so `drops` adds up to 3.
  for (const auto& c : cases) {
    savedScore(c.score);
    makeCurrent("Anna");
    runGame(0);
    // A score of 0 means no game to continue, and any positive score means one.
    EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), c.answer) << c.score;
    EXPECT_EQ(RunningGame.IsRunning(), 0) << "the round is dropped first";
    EXPECT_TRUE(restored.empty()) << "and nothing is restored";
  }
  EXPECT_EQ(drops, 3) << "also when the answer is 0";
}

TEST_F(ProgressSaveTest, ANewPlayerGetsItsFileAndNoGame) {
  makeCurrent("Anna");
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 0);
  // Asking about a new player writes its file, 1165 bytes long.
  EXPECT_EQ(readProfileFile("Anna.dat").size(), 1165u);
}

}  // namespace
