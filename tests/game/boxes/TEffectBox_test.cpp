// The flights of a word's first letter into the phrase and of the word to
// the score, the hint letters, and the bursts that uncover the letters.
#include "game/boxes/TEffectBox.h"

#include <gtest/gtest.h>

#include <set>

#include "BoxesFixture.h"
#include "game/boxes/TScoreBox.h"
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"
#include "publisher/TBezier.h"

namespace {

class EffectBoxTest : public BoxesTest {
 protected:
  std::vector<TEffectPtr> all() const { return box.effects ? box.effects->Items() : std::vector<TEffectPtr>{}; }
  std::vector<TEffectPtr> ofType(int type) const {
    std::vector<TEffectPtr> out;
    for (const TEffectPtr& e : all())
      if (e->effecttype == type) out.push_back(e);
    return out;
  }
  // Ticks until the effect's one-time action ran; 0 when it never did.
  int ticksUntilDone(const TEffectPtr& effect, int limit = 2000) {
    for (int tick = 1; tick <= limit; ++tick) {
      box.Logic();
      if (effect->done != 0) return tick;
    }
    return 0;
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) box.Logic();
  }

  TEffectBox box;
};

void ExpectPath(const TBezier& p, float ax, float ay, float bx, float by, float cx, float cy,
                float dx, float dy) {
  EXPECT_FLOAT_EQ(p.ax, ax);
  EXPECT_FLOAT_EQ(p.ay, ay);
  EXPECT_FLOAT_EQ(p.bx, bx);
  EXPECT_FLOAT_EQ(p.by, by);
  EXPECT_FLOAT_EQ(p.cx, cx);
  EXPECT_FLOAT_EQ(p.cy, cy);
  EXPECT_FLOAT_EQ(p.dx, dx);
  EXPECT_FLOAT_EQ(p.dy, dy);
}

TEST_F(EffectBoxTest, NothingHappensBeforeTheFirstStart) {
  EXPECT_EQ(box.effects, nullptr);
  box.Logic();
  box.Draw();
  EXPECT_EQ(box.effects, nullptr);
  EXPECT_EQ(box.PlayRevealedLetterSound, 0);
}

TEST_F(EffectBoxTest, FlightsStartFromTheWordsFirstTileOnTheirCurves) {
  board().firstColumn = 0;
  board().firstRow = 0;
  box.StartInsertedLetter(400, 100, 4);
  EXPECT_EQ(box.PlayRevealedLetterSound, 2);
  box.PlayRevealedLetterSound = 0;
  box.StartCompletedWordButDidNotRevealPhrase("east");
  EXPECT_EQ(box.PlayRevealedLetterSound, 0);  // the word flight leaves the sound state
  box.StartInsertHintLetter(300, 100, 7);
  EXPECT_EQ(box.PlayRevealedLetterSound, 2);

  const auto effects = all();
  ASSERT_EQ(effects.size(), 3u);
  const TEffect& letter = *effects[0];
  EXPECT_EQ(letter.effecttype, 1);
  EXPECT_EQ(letter.content, 4);
  EXPECT_EQ(letter.done, 0);
  ExpectPath(*letter.bezier, 245, 235, 349, 190, 451, 145, 400, 105);
  const TEffect& word = *effects[1];
  EXPECT_EQ(word.effecttype, 3);
  EXPECT_EQ(word.word, "east");
  EXPECT_FLOAT_EQ(word.timer, 200.0f);
  ExpectPath(*word.bezier, 245, 235, 60, 161, 10, 89, 90, 17);
  const TEffect& hint = *effects[2];
  EXPECT_EQ(hint.effecttype, 4);
  EXPECT_EQ(hint.content, 7);
  EXPECT_FLOAT_EQ(hint.bezier->ax, 760);
  EXPECT_FLOAT_EQ(hint.bezier->ay, 40);
  EXPECT_FLOAT_EQ(hint.bezier->bx, 453);  // h = 460, o = -153
  EXPECT_GE(hint.bezier->by, 120);
  EXPECT_LE(hint.bezier->by, 140);
  EXPECT_FLOAT_EQ(hint.bezier->cx, 300);
  EXPECT_GE(hint.bezier->cy, 90);
  EXPECT_LE(hint.bezier->cy, 110);
  EXPECT_FLOAT_EQ(hint.bezier->dx, 300);
  EXPECT_FLOAT_EQ(hint.bezier->dy, 105);

  for (const TEffectPtr& e : effects) {
    ASSERT_TRUE(e->particle);
    EXPECT_EQ(e->particle->LoopFX, 1);  // looping while it flies
    EXPECT_FLOAT_EQ(e->particle->Emitter[0].X, e->bezier->ax);
    EXPECT_FLOAT_EQ(e->particle->Emitter[0].Y, e->bezier->ay);
    EXPECT_FLOAT_EQ(e->bezier->baseSpeed, 3.0f);
    EXPECT_EQ(e->bezier->speedCorr, 1);
    EXPECT_EQ(e->bezier->reset, 0);
  }
}

TEST_F(EffectBoxTest, TheSideOffsetFollowsTheStartsDistance) {
  // The board's first tile is at x 245 + 52 x column, y 235 + 52 x row.
  struct Case {
    int column;
    int targetX;
    int b, c;  // x of the two control points
  } cases[] = {
      {0, 245, 225, 265},   // straight above: h 0, offset 20
      {0, 200, 220, 180},   // h 45 (under 50, above 0): offset -20, so b = x + 20
      {0, 290, 270, 310},   // h -45: offset 20
      {0, 100, 148, 52},    // h 145: offset -(145 / 3) = -48
      {2, 500, 450, 550},   // a.x 349, h -151: offset 50
  };
  for (const Case& c : cases) {
    box.effects = nullptr;
    board().firstColumn = c.column;
    box.StartInsertedLetter(c.targetX, 100, 0);
    const TBezier& p = *all().front()->bezier;
    EXPECT_FLOAT_EQ(p.ax, 245.0f + 52.0f * float(c.column)) << c.targetX;
    EXPECT_FLOAT_EQ(p.bx, float(c.b)) << c.targetX;
    EXPECT_FLOAT_EQ(p.cx, float(c.c)) << c.targetX;
  }
}

TEST_F(EffectBoxTest, ALandingLetterRevealsAfterFiftyTicksAndChecksOnceAfterFiveHundred) {
  box.StartInsertedLetter(400, 100, 4);
  box.StartCompletedWordButDidNotRevealPhrase("east");
  const TEffectPtr letter = all()[0];
  ASSERT_GT(ticksUntilDone(letter), 0);
  EXPECT_EQ(letter->particle->LoopFX, 0);  // its emitters run out
  EXPECT_EQ(plays("revealletter"), 1);
  EXPECT_EQ(box.PlayRevealedLetterSound, 1);

  const auto bursts = ofType(2);
  ASSERT_EQ(bursts.size(), 1u);
  const TEffectPtr burst = bursts[0];
  EXPECT_EQ(burst->content, 4);
  EXPECT_EQ(burst->particle->LoopFX, 0);
  EXPECT_FLOAT_EQ(burst->particle->Emitter[0].X, 400);
  EXPECT_FLOAT_EQ(burst->particle->Emitter[0].Y, 105);
  // Added while an earlier effect ran, the burst ran in the landing's pass.
  EXPECT_FLOAT_EQ(burst->timer, 999.0f);

  tick(49);  // 49 ticks after the landing
  EXPECT_TRUE(phrase().revealed.empty());
  tick(1);
  ASSERT_EQ(phrase().revealed.size(), 1u);
  EXPECT_EQ(phrase().revealed[0], 4);
  tick(449);  // 499 ticks after
  EXPECT_EQ(phrase().checks, 0);
  tick(1);
  EXPECT_EQ(phrase().checks, 1);
  EXPECT_EQ(burst->done, 1);
  tick(499);  // 999 ticks after
  EXPECT_EQ(phrase().checks, 1);
  EXPECT_EQ(ofType(2).size(), 1u);
  tick(1);
  EXPECT_TRUE(ofType(2).empty());
  // The landed flight stays at its end point until the box is replaced.
  ASSERT_EQ(ofType(1).size(), 1u);
  EXPECT_NEAR(letter->bezier->x, 400, 4);
  EXPECT_NEAR(letter->bezier->y, 105, 4);
  EXPECT_EQ(plays("revealletter"), 1);
  EXPECT_EQ(plays("awardpoints"), 0);
}

TEST_F(EffectBoxTest, ABurstAddedByTheLastEffectWaitsForTheNextTick) {
  box.StartInsertHintLetter(300, 100, 0);
  const TEffectPtr hint = all()[0];
  ASSERT_GT(ticksUntilDone(hint), 0);
  const auto bursts = ofType(2);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_FLOAT_EQ(bursts[0]->timer, 1000.0f);
  box.Logic();
  EXPECT_FLOAT_EQ(bursts[0]->timer, 999.0f);
  EXPECT_EQ(plays("revealletter"), 1);
}

TEST_F(EffectBoxTest, ALandingWordIsScoredAndLeavesAfterTwoHundredTicks) {
  record().numWords = 0;
  box.StartCompletedWordButDidNotRevealPhrase("cart");
  const TEffectPtr word = all()[0];
  int ticks = 0;
  while (word->bezier->t < 1.0f && ticks < 1000) {
    EXPECT_EQ(game->scorebox->scoreadder, 0) << "scored only when it lands";
    box.Logic();
    ++ticks;
  }
  ASSERT_LT(ticks, 1000);
  box.Logic();  // the landing tick
  EXPECT_EQ(word->done, 1);
  EXPECT_EQ(game->scorebox->scoreadder, 250);
  EXPECT_EQ(record().numWords, 1);
  EXPECT_EQ(plays("awardpoints"), 1);
  EXPECT_EQ(word->particle->LoopFX, 0);
  tick(199);
  EXPECT_EQ(ofType(3).size(), 1u);
  tick(1);
  EXPECT_TRUE(ofType(3).empty());
  EXPECT_EQ(game->scorebox->scoreadder, 250);  // scored once
}

TEST_F(EffectBoxTest, TheSoundStateDecidesTheWordsLandingSound) {
  struct Case {
    int state;
    int awardpoints;
    int after;
  } cases[] = {{0, 1, 0}, {1, 0, 0}, {2, 0, 2}};
  for (const Case& c : cases) {
    box.effects = nullptr;
    bankSounds["awardpoints"]->played = 0;
    box.StartCompletedWordButDidNotRevealPhrase("cart");
    box.PlayRevealedLetterSound = c.state;
    ASSERT_GT(ticksUntilDone(all()[0]), 0);
    EXPECT_EQ(plays("awardpoints"), c.awardpoints) << c.state;
    EXPECT_EQ(box.PlayRevealedLetterSound, c.after) << c.state;
  }
}

TEST_F(EffectBoxTest, ALetterFoundThreeTimesSoundsOnceAndMakesThreeBursts) {
  // As the phrase box starts them: the first letter flight, the word
  // flight, then the other letters.
  box.StartInsertedLetter(300, 50, 2);
  box.StartCompletedWordButDidNotRevealPhrase("cat");
  box.StartInsertedLetter(350, 50, 2);
  box.StartInsertedLetter(500, 50, 2);
  tick(700);
  EXPECT_EQ(ofType(1).size(), 3u);
  EXPECT_EQ(ofType(2).size(), 3u);
  EXPECT_EQ(plays("revealletter"), 1);
  EXPECT_EQ(plays("awardpoints"), 0);
  EXPECT_EQ(phrase().checks, 3);  // each burst checks once
  tick(1000);
  EXPECT_TRUE(ofType(2).empty());
  EXPECT_EQ(phrase().checks, 3);
}

TEST_F(EffectBoxTest, AWordThatLandsBeforeItsLettersIsSilentAndTheNextWordResetsTheState) {
  // The word's tile lies next to the score, its letter's tile far away.
  board().posx = 100;
  board().posy = 40;
  box.StartInsertedLetter(700, 500, 1);
  box.StartCompletedWordButDidNotRevealPhrase("bat");
  const TEffectPtr word = all()[1];
  const TEffectPtr letter = all()[0];
  ASSERT_GT(ticksUntilDone(word), 0);
  EXPECT_EQ(letter->done, 0);
  EXPECT_EQ(plays("awardpoints"), 0);
  ASSERT_GT(ticksUntilDone(letter), 0);
  EXPECT_EQ(plays("revealletter"), 1);
  EXPECT_EQ(box.PlayRevealedLetterSound, 1);
  box.StartCompletedWordButDidNotRevealPhrase("tab");
  ASSERT_GT(ticksUntilDone(all().back()), 0);
  EXPECT_EQ(plays("awardpoints"), 0);
  EXPECT_EQ(box.PlayRevealedLetterSound, 0);
}

// The game is left with flights in the air: each lands as it would have,
// at once, without a sound, and none can land again.
TEST_F(EffectBoxTest, LandAllCompletesEveryPendingLandingAtOnceAndSilently) {
  record().numWords = 0;
  box.StartCompletedWordButDidNotRevealPhrase("cart");
  ASSERT_GT(ticksUntilDone(all()[0]), 0);  // scored already
  box.StartInsertHintLetter(300, 100, 9);
  ASSERT_GT(ticksUntilDone(all().back()), 0);
  tick(10);  // its burst has not shown the letter yet
  box.StartInsertedLetter(400, 100, 4);
  box.StartCompletedWordButDidNotRevealPhrase("east");
  box.StartInsertHintLetter(300, 100, 7);
  tick(2);
  ASSERT_TRUE(phrase().revealed.empty());
  const int sounds = plays("revealletter") + plays("awardpoints");

  box.LandAll();
  std::set<int> revealed(phrase().revealed.begin(), phrase().revealed.end());
  EXPECT_EQ(revealed, (std::set<int>{4, 7, 9}));
  EXPECT_EQ(game->scorebox->scoreadder,
            game->scorebox->GetWordScore("cart") + game->scorebox->GetWordScore("east"));
  EXPECT_EQ(record().numWords, 2);
  EXPECT_EQ(phrase().checks, 0);  // a continued game checks when it is dealt
  EXPECT_EQ(plays("revealletter") + plays("awardpoints"), sounds);
  EXPECT_EQ(box.effects, nullptr);
  tick(1000);
  EXPECT_EQ(record().numWords, 2);
}

TEST_F(EffectBoxTest, DrawRendersEveryEffectsParticles) {
  box.StartInsertedLetter(400, 100, 0);
  box.StartCompletedWordButDidNotRevealPhrase("cat");
  box.Draw();
  for (const TEffectPtr& e : all()) {
    int frames = 0;
    for (const TEmitter& emitter : e->particle->Emitter) frames += emitter.Frame;
    EXPECT_GT(frames, 0);
  }
}

TEST_F(EffectBoxTest, AFlightHeldInTheAirSendsNoNewParticlesAndGoesOnWithTheRound) {
  box.StartInsertedLetter(400, 100, 0);
  box.StartCompletedWordButDidNotRevealPhrase("cat");
  auto live = [&] {
    size_t n = 0;
    for (const TEffectPtr& e : all())
      for (const TEmitter& emitter : e->particle->Emitter) n += emitter.Particles.size();
    return n;
  };
  for (int frame = 0; frame < 10; ++frame) {
    box.Logic();
    box.Draw();
  }
  ASSERT_GT(live(), 0u) << "a moving flight trails particles";
  // Frames drawn while the round stands still: the trail only thins out,
  // and none is left to pile up at the flight's spot.
  size_t before = live();
  for (int frame = 0; frame < 200; ++frame) {
    box.Draw();
    ASSERT_LE(live(), before) << "frame " << frame;
    before = live();
  }
  EXPECT_EQ(live(), 0u);
  box.Logic();
  box.Draw();
  EXPECT_GT(live(), 0u) << "the flight trails again once the round goes on";
}

}  // namespace
