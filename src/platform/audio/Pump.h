// A thread of the audio layer's own that runs a piece of work at a steady
// beat (the refill of streamed music) until the work says it is done or the
// pump is stopped. The work must never wait for a lock the stopping thread
// may hold: it tries the lock and skips a beat instead.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::detail {

class Pump {
 public:
  Pump() = default;
  Pump(const Pump&) = delete;
  Pump& operator=(const Pump&) = delete;
  ~Pump() { stop(); }

  // Runs `work` every `period` until it answers false. A run that ended by
  // itself is joined first.
  void start(std::function<bool()> work, std::chrono::milliseconds period);
  // Ends the run and waits for the thread.
  void stop();

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
};

}  // namespace platform::detail
