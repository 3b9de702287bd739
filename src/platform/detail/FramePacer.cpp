#include "platform/detail/FramePacer.h"

#include <utility>

namespace platform::detail {

FramePacer::FramePacer(Hooks hooks) : hooks_(std::move(hooks)) {}

void FramePacer::setRefreshRate(int hertz) {
  const int now = hertz > 0 ? hertz : kDefaultHertz;
  if (now == hertz_) return;
  hertz_ = now;
  // Judge the swaps again against the new period.
  vsyncNotBlocking_ = false;
  probeFrames_ = 0;
}

void FramePacer::beforeSwap(int sync) {
  const int interval = sync > 0 ? 1 : 0;
  if (interval != interval_) {
    interval_ = interval;
    const bool set = !hooks_.setSwapInterval || hooks_.setSwapInterval(interval);
    vsyncRefused_ = interval == 1 && !set;
    vsyncNotBlocking_ = false;
    probeFrames_ = 0;
  }
  timerPaced_ = sync < 0 || (sync > 0 && (vsyncRefused_ || vsyncNotBlocking_));
  if (timerPaced_) {
    sleepUntilDue();
  } else {
    dueUs_ = 0;
  }
}

void FramePacer::idleFrame(int sync) {
  // Nothing is shown, so no swap can wait: a frame that asked to wait is
  // held by the clock.
  timerPaced_ = sync != 0;
  if (timerPaced_) {
    sleepUntilDue();
  } else {
    dueUs_ = 0;
  }
}

void FramePacer::afterSwap() {
  // Only swaps trusted to wait for the vertical blank are watched.
  if (interval_ != 1 || vsyncRefused_ || vsyncNotBlocking_) return;
  const int64_t now = hooks_.nowUs();
  if (probeFrames_ == 0) {
    probeStartUs_ = now;
    probeFrames_ = 1;
    return;
  }
  if (++probeFrames_ <= kProbeFrames) return;
  // Slow frames say nothing (the drawing may be what takes the time), but
  // frames well inside the period cannot have waited for the display.
  const double average = double(now - probeStartUs_) / double(probeFrames_ - 1);
  if (average <= kNotBlockingShare * double(periodUs())) vsyncNotBlocking_ = true;
  probeFrames_ = 0;
}

void FramePacer::sleepUntilDue() {
  const int64_t period = periodUs();
  const int64_t now = hooks_.nowUs();
  // A frame more than a period late starts the beat again rather than
  // hurrying the next ones to catch up.
  if (dueUs_ == 0 || now - dueUs_ > period) dueUs_ = now;
  if (dueUs_ > now && hooks_.sleepUs) hooks_.sleepUs(dueUs_ - now);
  dueUs_ += period;
}

}  // namespace platform::detail
