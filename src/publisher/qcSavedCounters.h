// Records of an animation timer and a sine counter in an open binary stream
// (32-bit values, little-endian), each behind a presence flag so that a
// missing object saves as the int 0 and loads back as none. A record written
// is read back in the same place: each call reads or writes exactly one.
#pragma once

#include <memory>

#include "platform/Stream.h"

class TAnimation;
class TSineCounter;

// Flag 1, Active, Counter, CurrentPhase, Cycle, Finished, LeaveActive,
// Reverse, TotalPhases and the phase lengths. Nothing without a stream.
int qcSaveTAnimation(platform::Stream* stream, const std::shared_ptr<TAnimation>& animation);
// A new animation (not restarted), or none for flag 0 or no stream. A
// damaged record raises platform::RuntimeError: a stream that ends inside it,
// a negative phase count, a current phase outside the phases, or a counter or
// length that is not finite or is beyond a billion ticks; lengths past the 50
// phase slots are skipped.
std::shared_ptr<TAnimation> qcLoadTAnimation(platform::Stream* stream);
// Flag 1 and Counter, EndPoint, ratio, Speed, StartPoint, each cut to its
// whole part and stored as an int.
int qcSaveTSineCounter(platform::Stream& stream, const std::shared_ptr<TSineCounter>& counter);
// A new counter (active, not run-once), or none for a flag other than 1.
// A stream that ends inside the record raises platform::RuntimeError.
std::shared_ptr<TSineCounter> qcLoadTSineCounter(platform::Stream& stream);
