// The emitters of the game's four particle effects, shared by the writer of
// the .par files and the preview that plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datatool {

// One emitter, with the values a new emitter has (switched off). Per-frame
// quantities are scaled by the speed factor the game renders with (its
// last tick's share, about 0.3 to 0.5 at 60 frames a second); counts are in
// rendered frames.
struct Emitter {
  float EmitterDelay = 0, EmitterDuration = 10, EmissionRate = 1, EmissionEachFrame = 1;
  float SpeedX = 0, SpeedY = 0, SpeedVarX = 0, SpeedVarY = 0;
  float SizeVar = 0, LaunchSize = 1, Grow = 0, MinSize = 0, MaxSize = 1;
  float Alpha = 1, AlphaVar = 0, AlphaChange = 0;
  float RotationSpeed = 0, RotationVar = 0, RotationStart = 0;
  float StartOffsetX = 0, StartOffsetY = 0, StartOffsetVarX = 0, StartOffsetVarY = 0;
  float ColorChangeR = 0, ColorChangeG = 0, ColorChangeB = 0;
  float LifeTime = 100;
  int32_t RenderType = 3;  // 0 alpha, 1 additive, 2 multiply, 3 off
  int32_t Image = 4;       // frame of particles.png
  float ColorR = 255, ColorG = 255, ColorB = 255;
  float GravityX = 0, GravityY = 0;
};

// The ten emitters of "letterfly", "letterfly2", "lettergreen" or
// "lettergreen2".
std::vector<Emitter> particleEffect(const std::string& name);

}  // namespace datatool
