// One flight or burst of the effect box; its kind is effecttype: 1 a
// submitted word's letter flying to a phrase tile, 2 the reveal burst where
// it landed, 3 the word flying to the score, 4 a hint letter flying in.
#pragma once

#include <memory>
#include <string>

class TBezier;
class TRarazParticleFX;

class TEffect {
 public:
  float progress = 0.0f;            // unused by the flights (they follow bezier's t)
  std::shared_ptr<TBezier> bezier;  // the path of kinds 1, 3, 4; none for a burst
  int content = 0;                  // the letter, 0..25 for a..z
  int effecttype = 0;
  std::shared_ptr<TRarazParticleFX> particle;
  int done = 0;  // 1 once the kind's one-time action ran
  float timer = 0.0f;  // ticks left before removal (kinds 2, 3)
  std::string word;    // the submitted word (kind 3)

  virtual ~TEffect() = default;
};

using TEffectPtr = std::shared_ptr<TEffect>;
