// A particle effect: exactly ten emitters moved, rendered, looped, stopped
// and restarted together, stored together in a ".par" file of ten records
// of 34 little-endian 32-bit values (1,360 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/raraz_particle_engine/TEmitter.h"

namespace platform {
class Stream;
}

class TRarazParticleFX {
 public:
  static constexpr int EMITTERS = 10;
  static constexpr int RECORD_VALUES = 34;
  static constexpr int FILE_SIZE = EMITTERS * RECORD_VALUES * 4;
  // Every float of a file is finite and at most this large (in frames, a
  // few hours; the game's effects stay below 300); a file beyond it is
  // damaged. With TEmitter's caps on births and live particles, an effect
  // holds at most EMITTERS * TEmitter::MAX_LIVE_PARTICLES particles.
  static constexpr float MAX_FILE_VALUE = 1.0e6f;

  std::array<TEmitter, EMITTERS> Emitter;
  uint8_t LoopFX = 0;
  uint8_t Running = 1;

  virtual ~TRarazParticleFX() = default;

  static std::shared_ptr<TRarazParticleFX> DuplicateFrom(const TRarazParticleFX& source);
  virtual int SetLoop(uint8_t flag);
  virtual int MoveTo(float x, float y);
  virtual int Render(float speed, uint8_t emit);
  // 1 once nine of the ten emitters are finished or switched off.
  virtual uint8_t Finished();
  // source: a path, optionally led by "littleendian::".
  static std::shared_ptr<TRarazParticleFX> Load(const std::string& source, uint8_t loop);
  static std::shared_ptr<TRarazParticleFX> Load(platform::Stream& source, uint8_t loop);
  virtual int Stop();
  virtual int Restart();
  virtual int Reset();
  // Throws platform::RuntimeError "Could not load Particle FX" when the
  // source cannot be opened, a read error when it ends early, and
  // "Damaged Particle FX" at a value that is not finite or is larger than
  // MAX_FILE_VALUE (what was read before it stays read).
  virtual int LoadFX(const std::string& source);
  virtual int LoadFX(platform::Stream& source);
  // Writes the file whole or not at all; throws platform::RuntimeError
  // "Could not save Particle FX" when it cannot.
  virtual int SaveFX(const std::string& source);
  virtual int SaveFX(platform::Stream& source);
};

using TRarazParticleFXPtr = std::shared_ptr<TRarazParticleFX>;
