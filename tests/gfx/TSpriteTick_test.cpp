// The sprite's per-tick operations.
#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"
#include "gfx/TSprite.h"

class SpriteTickTest : public GfxTest {
 protected:
  TSpritePtr sprite() {
    // A 10 x 10 image with four frames, placed at (0, 0).
    return TSprite::Create(TGameImage::CreateFromImage(memoryImage(10, 10, 4), "PIC", 0), 0, 0);
  }
  // The frame shown after each of n ticks, one entry per change.
  static std::vector<int> frameRuns(TSprite& s, int ticks, std::vector<int>* lengths) {
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
      s.ManageAnim();
      if (frames.empty() || frames.back() != s.frame) {
        frames.push_back(s.frame);
        // lengths gets a new run whenever frames does, so both stay the same size.
        if (lengths) lengths->push_back(0);
      }
      if (lengths) ++lengths->back();
    }
    return frames;
  }
};

TEST_F(SpriteTickTest, LoopingAnimationWrapsWithTheCallback) {
  auto s = sprite();
  int calls = 0;
  s->AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
  // 1000 ms is 200 ticks over 4 frames of 50 ticks; the counter runs down from 200.
  s->SetupAnim(4, 1000, 0, 0, 0, 0, 1);
  EXPECT_EQ(s->AnimLength, 200);
  EXPECT_FLOAT_EQ(s->FrameLength, 50);
  EXPECT_FLOAT_EQ(s->AnimCounter, 200);
  std::vector<int> lengths;
  auto frames = frameRuns(*s, 199, &lengths);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
  // Frame 0 lasts only 49 ticks because the first tick already brings the counter to 199.
  EXPECT_EQ(lengths, (std::vector<int>{49, 50, 50, 50}));
  EXPECT_EQ(calls, 0);
  Delta = 1.5f;
  // At counter 1, a 1.5 step gives -0.5, which wraps to 199.5 and fires the callback once.
  EXPECT_EQ(s->ManageAnim(), 1);
  EXPECT_FLOAT_EQ(s->AnimCounter, 199.5f);  // the overshoot is kept
  EXPECT_EQ(calls, 1);
}

TEST_F(SpriteTickTest, PingPongBouncesWithoutTheCallback) {
  auto s = sprite();
  int calls = 0;
  s->AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
  // The sixth argument turns on ping-pong, which bounces at the ends without calling the callback.
  s->SetupAnim(4, 1000, 0, 0, 0, 1, 1);
  std::vector<int> lengths;
  auto frames = frameRuns(*s, 480, &lengths);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3}));
  // The end frames last about one frame length at the turn.
  EXPECT_NEAR(lengths[3], 50, 1);
  EXPECT_NEAR(lengths[6], 50, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(SpriteTickTest, NonLoopingAnimationHoldsAndRepeatsTheEndStep) {
  auto s = sprite();
  int calls = 0;
  s->AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
  s->SetupAnim(4, 100, 0, 0, 0, 0, 0);  // 20 ticks
  for (int i = 0; i < 25; ++i) s->ManageAnim();
  EXPECT_EQ(s->frame, 3);
  EXPECT_EQ(calls, 6);  // from the 20th tick on, every tick
  s->StopAnim();
  // Once stopped, ManageAnim does nothing and returns 0.
  EXPECT_EQ(s->ManageAnim(), 0);
}

TEST_F(SpriteTickTest, LoopCountRunsThatManyTimes) {
  auto s = sprite();
  int calls = 0;
  s->AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
  s->SetupAnim(4, 100, 0, 0, 0, 0, 1);  // 20 ticks
  s->LoopCount = 2;
  // Over two 20-tick loops the callback fires once, Loop ends at 0, and the last frame is held.
  for (int i = 0; i < 40; ++i) s->ManageAnim();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s->Loop, 0);
  EXPECT_EQ(s->frame, 3);
  // Each further tick past the last loop fires the callback again.
  s->ManageAnim();
  EXPECT_EQ(calls, 2);
}

TEST_F(SpriteTickTest, CountingUpStartsAtZeroAndOneFrameDoesNothing) {
  auto s = sprite();
  s->ImageFrame = 2;
  // The third argument counts the animation up from 0 instead of down from the full length.
  s->SetupAnim(4, 1000, 1, 0, 0, 0, 1);
  EXPECT_FLOAT_EQ(s->AnimCounter, 0);
  s->Draw();
  // Before the first ManageAnim, Draw still shows ImageFrame.
  EXPECT_EQ(draws().back().frame, 2);
  s->ManageAnim();
  EXPECT_EQ(s->frame, 0);

  // A one-frame animation leaves frame untouched and returns 0.
  s->SetupAnim(1, 1000, 0, 0, 0, 0, 1);
  s->frame = 7;
  EXPECT_EQ(s->ManageAnim(), 0);
  EXPECT_EQ(s->frame, 7);

  // The fourth argument starts the counter at the other end: 0.01 when counting down, the full 200
  // when counting up.
  s->SetupAnim(4, 1000, 0, 1, 0, 0, 1);
  EXPECT_FLOAT_EQ(s->AnimCounter, 0.01f);
  s->SetupAnim(4, 1000, 1, 1, 0, 0, 1);
  EXPECT_FLOAT_EQ(s->AnimCounter, 200);
  s->SetupAnim(4, 0, 0, 0, 0, 0, 1);  // no length: no division, first frame
  EXPECT_EQ(s->GetAnimFrame(), 0);
}

TEST_F(SpriteTickTest, RotationRuns) {
  auto s = sprite();
  // 500 ms is 100 ticks at 2 degrees each, so rotation stops at 200 even after 150 ticks.
  s->SetupRotation(2, 500, 0, 0);
  for (int i = 0; i < 150; ++i) s->ManageRotation();
  EXPECT_FLOAT_EQ(s->Rotation, 200);

  s->Rotation = 359;
  s->SetupRotation(2, 0, 1, 0);
  // 359 + 2 wraps to 1, and 1 - 2 wraps back to 359.
  s->ManageRotation();
  EXPECT_FLOAT_EQ(s->Rotation, 1);
  s->RotationSpeed = -2;
  s->ManageRotation();
  EXPECT_FLOAT_EQ(s->Rotation, 359);
}

TEST_F(SpriteTickTest, ScaleRun) {
  auto s = sprite();
  // 100 ms is 20 ticks, so scale changes by 0.2 and then stops.
  s->SetupScale(0.01f, -0.01f, 100);  // 20 ticks
  for (int i = 0; i < 30; ++i) s->ManageScale();
  EXPECT_NEAR(s->ScaleX, 1.2f, 1e-5f);
  EXPECT_NEAR(s->ScaleY, 0.8f, 1e-5f);
}

TEST_F(SpriteTickTest, Motion) {
  auto s = sprite();
  s->ygravity = 0.5f;
  // The first Move moves by the old speed before gravity adds to it, so y changes only on the
  // second call.
  s->Move();
  EXPECT_FLOAT_EQ(s->y, 0);
  s->Move();
  EXPECT_FLOAT_EQ(s->y, 0.5f);

  auto f = sprite();
  f->Rotation = 90;
  f->speed = 2;
  // A rotation of 90 points along +x.
  f->MoveForward();
  EXPECT_NEAR(f->x, 2, 1e-5f);
  EXPECT_NEAR(f->y, 0, 1e-5f);

  auto b = sprite();  // 10 x 10, top-left handle: half sizes 5
  b->xspeed = 10;
  // Moving left to -10 is clamped to the half width 5, and y is clamped from 0 to 5 as well.
  b->MoveLeft();
  EXPECT_FLOAT_EQ(b->x, 5);
  EXPECT_FLOAT_EQ(b->y, 5);  // the bounds check holds both axes
  b->yspeed = 3;
  b->MoveDown();
  EXPECT_FLOAT_EQ(b->y, 8);

  s->AttachedSprite = sprite();
  s->dx = 4;
  // The attached sprite moves by this sprite's dx.
  s->MoveAttachedSprite();
  EXPECT_FLOAT_EQ(s->AttachedSprite->x, 4);
  // Stop clears the speeds but keeps gravity.
  s->Stop();
  EXPECT_FLOAT_EQ(s->dx, 0);
  EXPECT_FLOAT_EQ(s->ygravity, 0.5f);
}

TEST_F(SpriteTickTest, Glow) {
  auto s = sprite();
  // Mode 2 lowers the glow by 0.01 each tick from 1: 0.5 after 50 ticks, then held at 0.
  s->SetGlow(2, 1, 0.01f, 0, 1);
  for (int i = 0; i < 50; ++i) s->ManageGlow();
  EXPECT_NEAR(s->Glow, 0.5f, 1e-4f);
  for (int i = 0; i < 100; ++i) s->ManageGlow();
  EXPECT_FLOAT_EQ(s->Glow, 0);

  // Mode 3 adds 0.25 degrees per tick: 360 ticks reach the sine's peak at 90 degrees, and 720
  // ticks bring it back to 0 at 180.
  s->SetGlow(3, 0, 0.25f, 0, 0.5f);  // the screens' header pulse
  for (int i = 0; i < 360; ++i) s->ManageGlow();
  EXPECT_NEAR(s->Glow, 0.5f, 1e-4f);  // at 90 degrees
  for (int i = 0; i < 360; ++i) s->ManageGlow();
  EXPECT_NEAR(s->Glow, 0, 1e-4f);
}

TEST_F(SpriteTickTest, KillAndKeptCoordinates) {
  struct Child : TSprite {
    int kills = 0;
    int Kill() override { return ++kills; }
  };
  for (int killIt : {1, 0}) {
    auto s = sprite();
    auto child = std::make_shared<Child>();
    s->AttachedSprite = child;
    s->KillAttachedSprite = killIt;
    // The attached sprite is killed only when KillAttachedSprite is set, but the link is dropped
    // either way.
    s->Kill();
    EXPECT_EQ(child->kills, killIt);
    EXPECT_EQ(s->AttachedSprite, nullptr);
  }

  auto s = sprite();
  s->x = 10;
  s->y = 20;
  s->StoreOriginalCoords();
  s->dx = 1;
  // Only the stored ox moves, not x.
  s->MoveOriginalCoords();
  EXPECT_FLOAT_EQ(s->ox, 11);
  EXPECT_FLOAT_EQ(s->x, 10);
  s->BaseScaleX = 2;
  // x becomes ox * BaseScaleX = 11 * 2 = 22.
  s->ScaleOriginalCoords();
  EXPECT_FLOAT_EQ(s->x, 22);
  s->StoreCentreCoords();
  EXPECT_FLOAT_EQ(s->cx, 22);
}
