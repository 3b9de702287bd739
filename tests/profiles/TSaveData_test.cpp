// Save data: a new game's record shares the played-phrase list of the old one.
#include <gtest/gtest.h>

#include "profiles/TSaveData.h"

namespace {

TEST(SaveDataTest, CreateFromNoneHasNoPlayedPhraseList) {
  EXPECT_EQ(TSaveData::Create(nullptr)->previousPhrases, nullptr);
}

TEST(SaveDataTest, CreateSharesTheOldListAndStartsTheStatisticsAfresh) {
  auto old = std::make_shared<TSaveData>();
  old->numWords = 7;
  old->currentScore = 300;
  old->bestWord = "quartz";
  auto fresh = TSaveData::Create(old);
  EXPECT_EQ(fresh->numWords, 0);
  EXPECT_EQ(fresh->currentScore, 0);
  EXPECT_EQ(fresh->bestWord, "");
  fresh->previousPhrases->push_back("a stitch in time");
  ASSERT_EQ(old->previousPhrases->size(), 1u);
  EXPECT_EQ(old->previousPhrases->front(), "a stitch in time");
}

}  // namespace
