// The high-score screen: the table's lines sliding in from alternate sides,
// the green flash on arrival, and clearing the table after a question.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TSlideLine.h"
#include "gui/TDialogYesNo.h"
#include "platform/Keys.h"
#include "profiles/TWordHighScoreList.h"

namespace {

class HighScoreTest : public screenstest::ScreensTest {
 protected:
  void Fill(int entries) {
    HighscoreList->Entries.clear();
    for (int i = 0; i < entries; ++i) {
      auto entry = std::make_shared<TWordHighScore>();
      entry->name = "Player" + std::to_string(i);
      entry->score = 1000 - 10 * i;
      HighscoreList->Entries.push_back(entry);
    }
  }
  void EnterWith(int entries) {
    Fill(entries);
    Enter(HighscoreScreen);
    Tick();
  }
  static std::vector<TSlideLinePtr> Lines() {
    std::vector<TSlideLinePtr> lines;
    for (const TSlideLinePtr& line : HighscoreScreen->SlideLines->Items()) lines.push_back(line);
    return lines;
  }
  // The text draw of that text, if any.
  const platform::DrawCall* TextDraw(const std::string& text) const {
    static platform::DrawCall found;
    for (const platform::DrawCall& call : Recorder()->gameCalls()) {
      if (call.kind == platform::DrawCall::Kind::Text && call.text == text) {
        found = call;
        return &found;
      }
    }
    return nullptr;
  }
};

TEST_F(HighScoreTest, AFullTableSlidesInLineByLineFromAlternateSides) {
  EnterWith(10);
  std::vector<TSlideLinePtr> lines = Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(HighscoreScreen->height, 280);
  // Line 0 sets off from the left at once; line 1 waits 30 ms (6 ticks) off
  // screen and comes from the right; line 9 waits 270 ms.
  EXPECT_EQ(lines[0]->CurrentPhase, 1);
  EXPECT_FLOAT_EQ(lines[1]->GetX(), -570);
  Tick(6);
  EXPECT_GT(lines[0]->GetX(), -570);
  EXPECT_EQ(lines[1]->CurrentPhase, 1);
  EXPECT_NEAR(lines[1]->GetX(), 800, 15);
  EXPECT_FLOAT_EQ(lines[9]->GetX(), -570);
  // All in place after the last line's wait and slide.
  Tick(54 + 120);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FLOAT_EQ(lines[i]->GetX(), 150) << i;
    EXPECT_FLOAT_EQ(lines[i]->GetY(), float(160 + 28 * int(i))) << i;
  }
  // Arrived: green turning white over the hold, names and scores in columns.
  ClearDraws();
  HighscoreScreen->Draw();
  const platform::DrawCall* name = TextDraw("Player9");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->g, 255);
  EXPECT_LT(name->r, 255);
  EXPECT_LT(name->b, 255);
  EXPECT_FLOAT_EQ(name->y, 160 + 28 * 9);
  ASSERT_TRUE(TextDraw("910"));
  EXPECT_TRUE(TextDraw("Name"));
  EXPECT_TRUE(TextDraw("Score"));
  Tick(100);
  ClearDraws();
  HighscoreScreen->Draw();
  name = TextDraw("Player9");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->r + name->g + name->b, 3 * 255);
}

TEST_F(HighScoreTest, AShortTableShowsItsLinesOnly) {
  EnterWith(3);
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(HighscoreScreen->height, 84);
}

TEST_F(HighScoreTest, ClearingAsksFirst) {
  EnterWith(10);
  Click(HighscoreScreen->Menu, "clear");
  ASSERT_TRUE(HighscoreScreen->ClearHighscore);
  Tick();
  EXPECT_EQ(HighscoreScreen->ShowingInput, 1);
  // The buttons under the question are dead.
  Click(HighscoreScreen->Menu, "ok");
  EXPECT_EQ(Game->CurrentTScreen, HighscoreScreen);
  Key(platform::KEY_N);  // No: the table stays
  EXPECT_EQ(HighscoreScreen->ClearHighscore, nullptr);
  EXPECT_EQ(HighscoreScreen->ShowingInput, 0);
  EXPECT_EQ(HighscoreList->Entries.size(), 10u);
  EXPECT_EQ(HighscoreList->Entries[0]->name, "Player0");
  // Yes: the table is set back to its defaults and slides in again.
  Click(HighscoreScreen->Menu, "clear");
  Tick();
  Key(platform::KEY_Y);
  EXPECT_EQ(HighscoreScreen->ClearHighscore, nullptr);
  EXPECT_TRUE(HighscoreList->Entries.empty() ||
              HighscoreList->Entries[0]->name != "Player0");
  EXPECT_EQ(Lines().size(), HighscoreList->Entries.size());
  // After a question Escape stays on the screen; "ok" still leaves.
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, HighscoreScreen);
  Click(HighscoreScreen->Menu, "ok");
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
}

TEST_F(HighScoreTest, ReturnAndEscapeGoBackToTheTitle) {
  EnterWith(10);
  Key(platform::KEY_ENTER);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EnterWith(10);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
}

}  // namespace
