/*
 * Groups ten emitters into one effect and reads and writes the effect's file. kRecord lists each
 * emitter's record in file order as float or int member pointers, so LoadFX and SaveFX walk the
 * same table and stay in step. Render drives every emitter with the same speed and emit flag,
 * wraps their clocks again when looping, and restores the drawing layer's alpha, rotation, scale
 * and colour afterwards. Load builds a fresh effect, fills it from a path or stream, then sets its
 * loop flag.
 */
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"

#include <cmath>
#include <variant>

#include "platform/Draw.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "util/ccErrors.h"

namespace {

using Field = std::variant<float TEmitter::*, int TEmitter::*>;

// The record's values in file order (not the fields' declared order).
const std::array<Field, TRarazParticleFX::RECORD_VALUES> kRecord = {
    &TEmitter::EmitterDelay,    &TEmitter::EmitterDuration, &TEmitter::EmissionRate,
    &TEmitter::EmissionEachFrame, &TEmitter::SpeedX,        &TEmitter::SpeedY,
    &TEmitter::SpeedVarX,       &TEmitter::SpeedVarY,       &TEmitter::SizeVar,
    &TEmitter::LaunchSize,      &TEmitter::Grow,            &TEmitter::MinSize,
    &TEmitter::MaxSize,         &TEmitter::Alpha,           &TEmitter::AlphaVar,
    &TEmitter::AlphaChange,     &TEmitter::RotationSpeed,   &TEmitter::RotationVar,
    &TEmitter::RotationStart,   &TEmitter::StartOffsetX,    &TEmitter::StartOffsetY,
    &TEmitter::StartOffsetVarX, &TEmitter::StartOffsetVarY, &TEmitter::ColorChangeR,
    &TEmitter::ColorChangeG,    &TEmitter::ColorChangeB,    &TEmitter::LifeTime,
    &TEmitter::RenderType,      &TEmitter::Image,           &TEmitter::ColorR,
    &TEmitter::ColorG,          &TEmitter::ColorB,          &TEmitter::GravityX,
    &TEmitter::GravityY,
};

// The file a source names: the stream prefix dropped, the part below the data
// folder lower-cased as every loader does.
std::string fileOf(const std::string& source) {
  const std::string prefix = "littleendian::";
  return ccDataPathLower(source.rfind(prefix, 0) == 0 ? source.substr(prefix.size()) : source);
}

}  // namespace

std::shared_ptr<TRarazParticleFX> TRarazParticleFX::DuplicateFrom(
    const TRarazParticleFX& source) {
  auto fx = std::make_shared<TRarazParticleFX>();
  // Flags and emitter parameters are copied; the new emitters start with no particles and a zeroed
  // clock.
  fx->LoopFX = source.LoopFX;
  fx->Running = source.Running;
  for (int i = 0; i < EMITTERS; ++i) fx->Emitter[size_t(i)].CopyParametersFrom(source.Emitter[size_t(i)]);
  return fx;
}

int TRarazParticleFX::SetLoop(uint8_t flag) {
  LoopFX = flag;
  return 0;
}

int TRarazParticleFX::MoveTo(float x, float y) {
  for (TEmitter& e : Emitter) {
    e.X = x;
    e.Y = y;
  }
  return 0;
}

int TRarazParticleFX::Render(float speed, uint8_t emit) {
  float oldAlpha = platform::getAlpha();
  float oldRotation = platform::getRotation();
  float oldSx, oldSy;
  platform::getScale(oldSx, oldSy);
  int oldR, oldG, oldB;
  platform::getColor(oldR, oldG, oldB);
  // While stopped, no emitter runs, so live particles neither move nor draw.
  if (Running != 0) {
    for (TEmitter& e : Emitter) {
      e.Render(speed, emit);
      // Loop runs after Render, so Frame wraps on the frame it first passes the window.
      if (LoopFX != 0) e.Loop();
    }
  }
  platform::setAlpha(oldAlpha);
  platform::setRotation(oldRotation);
  platform::setScale(oldSx, oldSy);
  platform::setColor(oldR, oldG, oldB);
  return 0;
}

uint8_t TRarazParticleFX::Finished() {
  int done = 0;
  for (TEmitter& e : Emitter)
    if (e.Finished() == 1 || e.RenderType == TEmitter::RENDER_OFF) ++done;
  return done >= EMITTERS - 1 ? 1 : 0;
}

std::shared_ptr<TRarazParticleFX> TRarazParticleFX::Load(const std::string& source,
                                                         uint8_t loop) {
  auto fx = std::make_shared<TRarazParticleFX>();
  fx->LoadFX(source);
  // The loop flag is set after loading; if LoadFX throws, the new effect is released and the
  // exception passes on.
  fx->LoopFX = loop;
  return fx;
}

std::shared_ptr<TRarazParticleFX> TRarazParticleFX::Load(platform::Stream& source,
                                                         uint8_t loop) {
  auto fx = std::make_shared<TRarazParticleFX>();
  fx->LoadFX(source);
  fx->LoopFX = loop;
  return fx;
}

int TRarazParticleFX::Stop() {
  Running = 0;
  return 0;
}

int TRarazParticleFX::Restart() {
  // Only the clocks restart; live particles remain, and StartTime is taken again on the next
  // Render.
  for (TEmitter& e : Emitter) e.Frame = 0;
  Running = 1;
  return 0;
}

int TRarazParticleFX::Reset() {
  // Drops particles but leaves each Frame as it is.
  for (TEmitter& e : Emitter) e.Reset();
  return 0;
}

int TRarazParticleFX::LoadFX(const std::string& source) {
  platform::StreamPtr stream =
      platform::openFileStream(fileOf(source), platform::OpenMode::Read);
  if (!stream) throw platform::RuntimeError("Could not load Particle FX");
  LoadFX(*stream);
  stream->close();
  return 0;
}

int TRarazParticleFX::LoadFX(platform::Stream& s) {
  for (TEmitter& e : Emitter) {
    for (const Field& field : kRecord) {
      if (auto f = std::get_if<float TEmitter::*>(&field)) {
        float v = s.readFloat();
        if (!s.good()) throw platform::RuntimeError("Particle FX file ends early");
        // Written as a negated comparison, so NaN fails too, since comparisons with NaN are false;
        // infinity exceeds the limit.
        if (!(std::fabs(v) <= MAX_FILE_VALUE)) throw platform::RuntimeError("Damaged Particle FX");
        e.*(*f) = v;
      } else {
        // Int values get no range check; Render tests Image against the sheet, and an unknown
        // RenderType only skips the blend change.
        int32_t v = s.readInt();
        if (!s.good()) throw platform::RuntimeError("Particle FX file ends early");
        e.*std::get<int TEmitter::*>(field) = v;
      }
    }
  }
  return 0;
}

int TRarazParticleFX::SaveFX(const std::string& source) {
  auto stream = platform::AtomicFileStream::open(fileOf(source));
  if (!stream) throw platform::RuntimeError("Could not save Particle FX");
  SaveFX(*stream);
  // A write error or a failed commit throws after SaveFX has run.
  if (!stream->good() || !stream->commit())
    throw platform::RuntimeError("Could not save Particle FX");
  return 0;
}

int TRarazParticleFX::SaveFX(platform::Stream& s) {
  for (const TEmitter& e : Emitter) {
    for (const Field& field : kRecord) {
      if (auto f = std::get_if<float TEmitter::*>(&field))
        s.writeFloat(e.*(*f));
      else
        s.writeInt(e.*std::get<int TEmitter::*>(field));
    }
  }
  return 0;
}
