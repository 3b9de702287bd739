/*
 * Writes and reads the animation and sine-counter records field by field in a fixed order, so a
 * load must read exactly the fields its save wrote, in the same order. Reads go through readInt
 * and readFloat, which turn a stream that runs out into a RuntimeError instead of a half-filled
 * object. readTicks also checks the range of times. Sine counters lose their fractions, because
 * wholePart stores each value as a clamped int.
 */
#include "publisher/qcSavedCounters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gfx/TAnimation.h"
#include "gfx/TSineCounter.h"
#include "platform/System.h"

namespace {

// Checked after each value, so a value read past the end of the stream is never stored.
void checkRead(const platform::Stream& stream) {
  if (!stream.good()) throw platform::RuntimeError("Stream read error: the record is cut short");
}

int readInt(platform::Stream& stream) {
  const int v = stream.readInt();
  checkRead(stream);
  return v;
}

float readFloat(platform::Stream& stream) {
  const float v = stream.readFloat();
  checkRead(stream);
  return v;
}

// A record's counter and phase lengths are logic ticks; a value that is not
// finite or is beyond a billion ticks (two months) never comes from a saved
// animation and would overflow the frame arithmetic.
constexpr float kMaxTicks = 1.0e9f;

// The negated comparison also rejects NaN, which fails every comparison: 2e9 and NaN both throw,
// while -1e9 and 1e9 pass.
float readTicks(platform::Stream& stream) {
  const float v = readFloat(stream);
  if (!(std::fabs(v) <= kMaxTicks))
    throw platform::RuntimeError("Damaged animation record: a time out of range");
  return v;
}

// The whole part toward zero, kept inside the int range.
int32_t wholePart(float v) {
  // Examples: 3.9 gives 3, -3.9 gives -3, 3e9 gives the int32 maximum, and NaN gives 0.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(double(v));
  if (t >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(t);
}

}  // namespace

int qcSaveTAnimation(platform::Stream* stream, const std::shared_ptr<TAnimation>& animation) {
  if (stream == nullptr) return 0;
  if (!animation) {
    stream->writeInt(0);
    return 0;
  }
  const TAnimation& a = *animation;
  stream->writeInt(1);
  stream->writeInt(a.Active);
  stream->writeFloat(a.Counter);
  stream->writeInt(a.CurrentPhase);
  stream->writeInt(a.Cycle);
  stream->writeInt(a.Finished);
  stream->writeInt(a.LeaveActive);
  stream->writeInt(a.Reverse);
  stream->writeInt(a.TotalPhases);
  for (int i = 0; i < a.TotalPhases && i < MAX_PHASES; ++i) stream->writeFloat(a.Length[size_t(i)]);
  return 0;
}

std::shared_ptr<TAnimation> qcLoadTAnimation(platform::Stream* stream) {
  if (stream == nullptr) return nullptr;
  // Any nonzero flag counts as present, unlike the sine counter, which needs exactly 1.
  if (readInt(*stream) == 0) return nullptr;
  auto a = std::make_shared<TAnimation>();
  a->Active = readInt(*stream);
  a->Counter = readTicks(*stream);
  a->CurrentPhase = readInt(*stream);
  a->Cycle = readInt(*stream);
  a->Finished = readInt(*stream);
  a->LeaveActive = readInt(*stream);
  a->Reverse = readInt(*stream);
  const int phases = readInt(*stream);
  if (phases < 0) throw platform::RuntimeError("Stream read error: a negative phase count");
  // A stored count above MAX_PHASES is cut to the slot count, and the extra lengths are dropped
  // below.
  a->TotalPhases = phases < MAX_PHASES ? phases : MAX_PHASES;
  // The max with 1 lets a record with no phases keep phase 0. TotalPhases 0 allows only
  // CurrentPhase 0, and TotalPhases 4 allows 0 to 3.
  if (a->CurrentPhase < 0 || a->CurrentPhase >= std::max(a->TotalPhases, 1))
    throw platform::RuntimeError("Damaged animation record: a phase out of range");
  // Loops over the stored count, not the kept one, so the stream ends just after the record. The
  // lengths past the slots are still range-checked before they are dropped.
  for (int i = 0; i < phases; ++i) {
    const float length = readTicks(*stream);
    if (i < MAX_PHASES) a->Length[size_t(i)] = length;
  }
  return a;
}

int qcSaveTSineCounter(platform::Stream& stream, const std::shared_ptr<TSineCounter>& counter) {
  if (!counter) {
    stream.writeInt(0);
    return 0;
  }
  stream.writeInt(1);
  // The order here must match the pointer list in qcLoadTSineCounter, field for field.
  for (float v : {counter->Counter, counter->EndPoint, counter->ratio, counter->Speed,
                  counter->StartPoint})
    stream.writeInt(wholePart(v));
  return 0;
}

std::shared_ptr<TSineCounter> qcLoadTSineCounter(platform::Stream& stream) {
  // A flag of 0, or any other value, reads nothing more from the stream.
  if (readInt(stream) != 1) return nullptr;
  auto c = std::make_shared<TSineCounter>();
  for (float* v : {&c->Counter, &c->EndPoint, &c->ratio, &c->Speed, &c->StartPoint})
    *v = float(readInt(stream));
  return c;
}
