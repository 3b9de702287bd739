/*
 * Tests TSlideLine and TSlideLineList: where a line stands before starting, phase stepping over
 * time, the list's shared colour, drawing, attached objects and the phase limit. Timing works in 5
 * ms ticks, so a 600 ms phase is 120 Manage calls. Lines added through a list share the list's
 * TColor until they are given their own.
 */
#include "gfx/TSlideLine.h"

#include "GfxFixture.h"
#include "util/TColor.h"

using SlideLineTest = GfxTest;

TEST_F(SlideLineTest, NotStartedItStandsAtItsLastEndPoint) {
  TSlideLine line;
  line.InitLine("x", 0, 0, 10, 20, 100);
  line.AddPhaseSpecial(10, 20, 30, 40, 100);
  // Before Start, the position is the end of the last phase added, here (30, 40).
  EXPECT_FLOAT_EQ(line.GetX(), 30);
  EXPECT_FLOAT_EQ(line.GetY(), 40);
}

TEST_F(SlideLineTest, HighScoreRowComesInHoldsAndStops) {
  TSlideLineList list;
  // The initial phase has length 0, so the first Manage moves straight on to phase 1 while x is
  // still -300.
  auto line = list.Add("", -300, 100, -300, 100, 0);
  // 600 ms is 120 ticks to cover 500 pixels; after 60 ticks x is -300 + 250 = -50.
  line->AddPhaseSpecial(-300, 100, 200, 100, 600);
  line->AddPhaseSpecial(200, 100, 200, 100, 500);
  list.Start();
  list.Manage();
  EXPECT_EQ(line->CurrentPhase, 1);
  EXPECT_FLOAT_EQ(line->GetX(), -300);
  for (int i = 0; i < 60; ++i) list.Manage();
  EXPECT_FLOAT_EQ(line->GetX(), -50);
  for (int i = 0; i < 59; ++i) list.Manage();
  EXPECT_EQ(line->CurrentPhase, 1);
  list.Manage();
  EXPECT_EQ(line->CurrentPhase, 2);  // the 120th tick of the second phase
  EXPECT_FLOAT_EQ(line->GetX(), 200);
  // The 500 ms hold is 100 ticks at x 200, after which the line stops.
  for (int i = 0; i < 100; ++i) list.Manage();
  EXPECT_EQ(line->Active, 0);
  EXPECT_FLOAT_EQ(line->GetX(), 200);

  line->Start();
  float before = line->Counter;
  // Starting a line that is already running leaves its counter alone.
  line->Start();
  EXPECT_FLOAT_EQ(line->Counter, before);
}

TEST_F(SlideLineTest, SharedColourAndDrawing) {
  TSlideLineList list;
  list.Color->Set(10, 20, 30, 0.5f);
  auto a = list.Add("A", 5, 6, 5, 6, 100);
  auto b = list.Add("B", 7, 8, 7, 8, 100);
  // Both lines hold the list's colour object, so this later change reaches both.
  list.Color->Set(40, 50, 60, 0.75f);  // recolours both
  b->Color = TColor::Create(1, 2, 3, 1);
  list.Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].kind, platform::DrawCall::Kind::Text);
  EXPECT_EQ(d[0].text, "A");
  EXPECT_FLOAT_EQ(d[0].x, 5);
  EXPECT_TRUE(drawnWith(d[0], 40, 50, 60, 0.75f));
  EXPECT_TRUE(drawnWith(d[1], 1, 2, 3, 1));
  int r, g, bl;
  platform::getColor(r, g, bl);
  // Drawing ends with white (765 = 3 * 255) at alpha 1.
  EXPECT_EQ(r + g + bl, 765);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1);

  auto object = std::make_shared<int>(7);
  // AttachObject keeps the object type-erased; the caller casts it back.
  a->AttachObject(object);
  EXPECT_EQ(*std::static_pointer_cast<int>(a->AttachedObject), 7);
}

TEST_F(SlideLineTest, AtMostFiftyPhases) {
  TSlideLine line;
  line.InitLine("", 0, 0, 1, 1, 5);
  // InitLine makes phase 1, so 49 more phases fill the 50; the next one is refused with -1.
  for (int i = 1; i < MAX_PHASES; ++i) ASSERT_EQ(line.AddPhaseSpecial(i, i, i, i, 5), 0);
  EXPECT_EQ(line.AddPhaseSpecial(99, 99, 99, 99, 5), -1);
  EXPECT_EQ(line.TotalPhases, MAX_PHASES);
  // The position is the end of the last accepted phase.
  EXPECT_FLOAT_EQ(line.GetX(), 49);
}
