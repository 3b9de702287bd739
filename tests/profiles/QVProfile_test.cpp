// The current player's record: named with the framework's defaults, a
// record without a phrase list, and hooks that only run while set.
#include "profiles/QVProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(QVProfileTest, ANewPlayerHasItsNameDefaultsAndNoHooks) {
  auto anna = QVProfile::Create("Anna");
  EXPECT_EQ(anna->Name, "Anna");
  EXPECT_EQ(anna->CurrentLevel, 1);
  EXPECT_EQ(anna->LockedLevel, 2);
  EXPECT_EQ(anna->Lives, 3);
  EXPECT_EQ(anna->TipsFlag, 1);
  ASSERT_TRUE(anna->savedata);
  EXPECT_EQ(anna->savedata->previousPhrases, nullptr);
  EXPECT_FALSE(anna->SaveFunction);
  EXPECT_FALSE(anna->LoadFunction);
  EXPECT_EQ(anna->Save(), 0);
  EXPECT_EQ(anna->Load(), 0);
}

TEST(QVProfileTest, SaveDropsTheHooksAnswerAndLoadPassesItOn) {
  auto anna = QVProfile::Create("Anna");
  int saves = 0;
  anna->SaveFunction = [&] {
    ++saves;
    return 1;
  };
  anna->LoadFunction = [] { return 1; };
  EXPECT_EQ(anna->Save(), 0);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(anna->Load(), 1);
  // Through the framework's profile, the game's hooks are the ones that run.
  TProfile& framework = *anna;
  framework.Save();
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(framework.ShowHint(4, 1), 1);
  EXPECT_EQ(saves, 3);
}

}  // namespace
