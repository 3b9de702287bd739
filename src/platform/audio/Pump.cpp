/*
 * Runs the work on its own thread once per period, unlocked while it runs, until it answers false
 * or stop sets stopping_.
 */
#include "platform/audio/Pump.h"

#include <utility>

namespace platform::detail {

void Pump::start(std::function<bool()> work, std::chrono::milliseconds period) {
  if (thread_.joinable()) thread_.join();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  thread_ = std::thread([this, work = std::move(work), period] {
    std::unique_lock lock(mutex_);
    // The predicate ends the wait at once when stop notifies; a timeout answers false and the work
    // runs.
    while (!wake_.wait_for(lock, period, [this] { return stopping_; })) {
      lock.unlock();
      const bool more = work();
      lock.lock();
      if (!more) break;
    }
  });
}

void Pump::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform::detail
