#include "game/boxes/TEffectBox.h"

#include <cstdlib>

#include "core/TFixedRateLogic.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"
#include "platform/System.h"
#include "publisher/TBezier.h"
#include "startup/GameInits.h"

namespace {

constexpr int kScoreX = 90;  // where a word's flight reaches the score
constexpr int kScoreY = 17;
constexpr int kHintX = 760;  // where hint letters fly in from
constexpr int kHintY = 40;
constexpr float kBurstTicks = 1000.0f;
constexpr float kRevealBelow = 950.0f;  // the letter shows 50 ticks after landing
constexpr float kCheckBelow = 500.0f;   // the phrase is checked 500 ticks after landing
constexpr float kWordLeaveTicks = 200.0f;

// Every flight and burst reads its own copy of its particle file.
TRarazParticleFXPtr LoadParticles(const std::string& file, int loop) {
  return TRarazParticleFX::Load("littleendian::" + ResourcesPath + file, uint8_t(loop));
}

// The first control point bends toward the start's side of the target.
int SideOffset(int h) {
  if (std::abs(h) < 50) return h > 0 ? -20 : 20;
  return h > 0 ? -(std::abs(h) / 3) : std::abs(h) / 3;
}

// The board tile of the word's first letter.
void FirstTile(int& x, int& y) {
  int column = -1;
  int row = -1;
  x = 0;
  y = 0;
  if (!gameplay || !gameplay->letterbox) return;
  TLetterBox& board = *gameplay->letterbox;
  board.GetFirstSelected(column, row);
  x = board.posx + 52 * column;
  y = board.posy + 52 * row;
}

// A flight along a path made at 3 pixels a tick, its particles at the start
// and looping while it flies.
TEffectPtr MakeFlight(int type, const std::string& particles, int ax, int ay, int bx, int by,
                      int cx, int cy, int dx, int dy) {
  auto effect = std::make_shared<TEffect>();
  effect->effecttype = type;
  effect->bezier = std::make_shared<TBezier>();
  effect->bezier->Init(0, 0, 0, 0, 0, 0, 0, 0, 3.0f, 1, 0, 0);
  TBezier& path = *effect->bezier;
  path.ax = float(ax);
  path.ay = float(ay);
  path.bx = float(bx);
  path.by = float(by);
  path.cx = float(cx);
  path.cy = float(cy);
  path.dx = float(dx);
  path.dy = float(dy);
  effect->particle = LoadParticles(particles, 1);
  effect->particle->MoveTo(float(ax), float(ay));
  return effect;
}

void MoveFlight(TEffect& effect) {
  float x = 0.0f;
  float y = 0.0f;
  effect.bezier->MovePoint(x, y);
  if (effect.particle) effect.particle->MoveTo(x, y);
}

void StopLooping(TEffect& effect) {
  if (effect.particle) effect.particle->LoopFX = 0;
}

}  // namespace

int TEffectBox::StartInsertedLetter(int x, int y, int n) {
  int ax = 0;
  int ay = 0;
  FirstTile(ax, ay);
  const int h = ax - x;
  const int v = ay - y;
  const int o = SideOffset(h);
  TEffectPtr flight =
      MakeFlight(1, "letterfly.par", ax, ay, x - o, y + 2 * (v / 3), x + o, y + v / 3, x, y + 5);
  flight->content = n;
  Add(flight);
  PlayRevealedLetterSound = 2;
  return 0;
}

int TEffectBox::StartCompletedWordButDidNotRevealPhrase(const std::string& word) {
  int ax = 0;
  int ay = 0;
  FirstTile(ax, ay);
  const int v = ay - kScoreY;
  TEffectPtr flight = MakeFlight(3, "letterfly.par", ax, ay, 60, kScoreY + 2 * (v / 3), 10,
                                 kScoreY + v / 3, kScoreX, kScoreY);
  flight->word = word;
  flight->timer = kWordLeaveTicks;
  Add(flight);
  return 0;
}

int TEffectBox::StartInsertHintLetter(int x, int y, int n) {
  const int o = SideOffset(kHintX - x);
  const int by = platform::rand(120, 140);
  const int cy = platform::rand(90, 110);
  TEffectPtr flight = MakeFlight(4, "letterfly2.par", kHintX, kHintY, x - o, by, x, cy, x, y + 5);
  flight->content = n;
  Add(flight);
  PlayRevealedLetterSound = 2;
  return 0;
}

int TEffectBox::Logic() {
  movedSinceDraw = true;
  if (!effects) return 0;
  // As a walk that steps on before it runs an effect: what the last effect
  // adds waits for the next tick, what an earlier one adds runs now.
  bool passEnded = false;
  effects->ForEach([&](TEffect& effect) {
    if (passEnded) return;
    passEnded = effects->Last().get() == &effect;
    switch (effect.effecttype) {
      case 1:
      case 4:
        LogicLetterFlight(effect);
        break;
      case 2:
        LogicRevealBurst(effect);
        break;
      case 3:
        LogicWordFlight(effect);
        break;
      default:
        break;
    }
  });
  return 0;
}

int TEffectBox::Draw() {
  if (!effects) return 0;
  // A flight held in the air (a tutorial page, the guess box or the menu
  // holds the round) sends out no new particles: piled onto its one spot
  // they would glow as a white blob. Its trail drifts on and fades as the
  // trail of a moving flight does, and the flight picks up again when the
  // round goes on.
  const bool held = !movedSinceDraw;
  movedSinceDraw = false;
  effects->ForEach([held](TEffect& effect) {
    if (effect.effecttype < 1 || effect.effecttype > 4 || !effect.particle) return;
    const bool inTheAir = effect.effecttype != 2 && effect.done == 0;
    effect.particle->Render(Delta, held && inTheAir ? 0 : 1);
  });
  return 0;
}

int TEffectBox::LandAll() {
  if (!effects) return 0;
  TPhraseBox* phrase = gameplay ? gameplay->phrasebox.get() : nullptr;
  TScoreBox* score = gameplay ? gameplay->scorebox.get() : nullptr;
  effects->ForEach([&](TEffect& effect) {
    switch (effect.effecttype) {
      case 1:
      case 4:
        // A landed flight's burst does the rest.
        if (effect.done == 0 && phrase) phrase->RevealLetter(effect.content);
        break;
      case 2:
        if (phrase) phrase->RevealLetter(effect.content);
        break;
      case 3:
        if (effect.done == 0 && score) score->SubmitWord(effect.word);
        break;
      default:
        break;
    }
  });
  effects = nullptr;
  PlayRevealedLetterSound = 0;
  return 0;
}

void TEffectBox::Add(const TEffectPtr& effect) {
  if (!effects) effects = std::make_shared<TObjectList<TEffect>>();
  effects->AddLast(effect);
}

void TEffectBox::LogicLetterFlight(TEffect& flight) {
  if (flight.done != 0 || flight.bezier->t < 1.0f) {
    MoveFlight(flight);
    return;
  }
  StopLooping(flight);
  flight.done = 1;
  auto burst = std::make_shared<TEffect>();
  burst->effecttype = 2;
  burst->particle =
      LoadParticles(flight.effecttype == 1 ? "lettergreen.par" : "lettergreen2.par", 0);
  burst->particle->MoveTo(flight.bezier->dx, flight.bezier->dy);
  burst->timer = kBurstTicks;
  burst->content = flight.content;
  Add(burst);
  if (PlayRevealedLetterSound == 2) {
    PlayPooledSound("revealletter");
    PlayRevealedLetterSound = 1;
  }
}

void TEffectBox::LogicRevealBurst(TEffect& burst) {
  burst.timer -= Delta;
  TPhraseBox* phrase = gameplay ? gameplay->phrasebox.get() : nullptr;
  if (burst.timer < kRevealBelow && phrase) phrase->RevealLetter(burst.content);
  if (burst.timer < kCheckBelow && burst.done == 0) {
    burst.done = 1;
    if (phrase) phrase->CheckIfPhraseIsCorrect();
  }
  if (burst.timer < 0.0f) effects->Remove(&burst);
}

void TEffectBox::LogicWordFlight(TEffect& flight) {
  if (flight.bezier->t < 1.0f) {
    MoveFlight(flight);
    return;
  }
  if (flight.done == 0) {
    if (gameplay && gameplay->scorebox) gameplay->scorebox->SubmitWord(flight.word);
    flight.done = 1;
    if (PlayRevealedLetterSound == 0) {
      PlayPooledSound("awardpoints");
    } else if (PlayRevealedLetterSound == 1) {
      PlayRevealedLetterSound = 0;
    }
  }
  StopLooping(flight);
  flight.timer -= Delta;
  if (flight.timer < 0.0f) effects->Remove(&flight);
}
