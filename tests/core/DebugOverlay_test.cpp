// The developer's panel.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "gui/TScreen.h"

namespace {

using platform::DrawCall;

// Each test starts with a blank screen, the panel switched on and an eight-character FPS label, so
// the expected text lines below match exactly.
class DebugOverlayTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Game->CurrentTScreen = std::make_shared<TScreen>();
    Game->Debug = 1;
    Game->FPS->Label = "FPS     ";
  }
  // Filters the headless recorder's game draw calls down to one kind, keeping the order they were
  // drawn in.
  std::vector<DrawCall> Of(DrawCall::Kind kind) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : Recorder()->gameCalls())
      if (call.kind == kind) found.push_back(call);
    return found;
  }
};

TEST_F(DebugOverlayTest, PanelSizes) {
  struct Case {
    int fpsOnly, placement;
    float height;
    size_t lines;
  } cases[] = {{0, 0, 27 * 12 + 10, 27}, {1, 0, 22, 1}, {0, 1, 358, 29}};
  for (const Case& c : cases) {
    // Cleared on each pass so one case's calls are not counted in the next.
    Recorder()->clearCalls();
    Game->DebugShowFPSOnly = c.fpsOnly;
    Game->GraphicPlacement = c.placement;
    Game->DebugShadow = 0;
    Game->DebugPrint();
    auto rects = Of(DrawCall::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].h, c.height);
    EXPECT_FLOAT_EQ(rects[0].w, 350);
    auto texts = Of(DrawCall::Kind::Text);
    ASSERT_EQ(texts.size(), c.lines);
    if (c.placement) {
      EXPECT_EQ(texts.back().text, "GP Y    0");
    }
    if (c.fpsOnly) {
      EXPECT_EQ(texts[0].text, "FPS     000/999");
    }
  }
}

TEST_F(DebugOverlayTest, LinesAndNoPanel) {
  Game->DebugPanel = 0;
  Game->DebugShadow = 0;
  Game->SoundDriver = "None";
  Game->DebugPrint();
  // With DebugPanel 0 the backing rectangle is skipped, but all 27 lines are still written.
  EXPECT_TRUE(Of(DrawCall::Kind::Rect).empty());
  auto texts = Of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 27u);
  EXPECT_EQ(texts[6].text, "Flip    1");
  EXPECT_EQ(texts[10].text, "Timing  1");
  EXPECT_EQ(texts[11].text, "Gfx Drv DirectX ");
  EXPECT_EQ(texts[12].text, "Snd Drv None");
  EXPECT_EQ(texts[15].text, "Win Mem 0MB Used/0MB Total = 0% Load");
  EXPECT_EQ(texts[16].text, "M. Vol. 100 (on)");
  EXPECT_FLOAT_EQ(texts[1].y - texts[0].y, 12);
  Game->Debug = 0;
  Recorder()->clearCalls();
  // With Debug 0, DebugPrint returns 0 and draws nothing at all.
  EXPECT_EQ(Game->DebugPrint(), 0);
  EXPECT_TRUE(Recorder()->gameCalls().empty());
}

}  // namespace
