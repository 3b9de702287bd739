// How a presented frame waits for the display. A flip asks for the vertical
// blank; when the swap interval cannot be set, or the swaps are measured not
// to block (a display without vertical sync), the frames are paced by the
// clock at the display's refresh rate instead, sleeping until each frame is
// due. A flip without sync is never held back.
#pragma once

#include <cstdint>
#include <functional>

namespace platform::detail {

class FramePacer {
 public:
  struct Hooks {
    std::function<int64_t()> nowUs;             // a steady clock
    std::function<void(int64_t)> sleepUs;
    std::function<bool(int)> setSwapInterval;   // false when refused
  };
  // Frames averaging this share of the refresh period or less did not wait.
  static constexpr double kNotBlockingShare = 0.75;
  // Frames measured at a time while the swaps are trusted to block.
  static constexpr int kProbeFrames = 60;
  static constexpr int kDefaultHertz = 60;

  explicit FramePacer(Hooks hooks);

  // 0 or less: unknown, taken as 60.
  void setRefreshRate(int hertz);
  int refreshRate() const { return hertz_; }

  // Right before the swap of a frame; sync 1 waits for the vertical blank,
  // 0 does not wait, -1 is paced by the clock. May sleep.
  void beforeSwap(int sync);
  // Right after the swap.
  void afterSwap();
  // A frame while nothing is shown (the window hidden), in place of both.
  void idleFrame(int sync);

  // Whether the last frame was paced by the clock.
  bool timerPaced() const { return timerPaced_; }

 private:
  void sleepUntilDue();
  int64_t periodUs() const { return 1000000 / hertz_; }

  Hooks hooks_;
  int hertz_ = kDefaultHertz;
  int interval_ = -1;        // the swap interval asked for last; -1 none yet
  bool vsyncRefused_ = false;
  bool vsyncNotBlocking_ = false;
  bool timerPaced_ = false;
  int64_t dueUs_ = 0;        // when the next clock-paced frame is due
  int64_t probeStartUs_ = 0;
  int probeFrames_ = 0;
};

}  // namespace platform::detail
