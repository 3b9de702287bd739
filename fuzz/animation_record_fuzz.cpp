// Saved animation and sine-counter records, then the loaded timer run a
// little, so that what the loader lets through meets the timer's arithmetic.
#include "FuzzSupport.h"
#include "gfx/TAnimation.h"
#include "gfx/TSineCounter.h"
#include "platform/Stream.h"
#include "publisher/qcSavedCounters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    auto stream = platform::openMemoryStream(std::vector<uint8_t>(data, data + size));
    auto animation = qcLoadTAnimation(stream.get());
    auto counter = qcLoadTSineCounter(*stream);
    if (animation) {
      for (int tick = 0; tick < 20; ++tick) {
        animation->Manage();
        animation->GetAnimFrame(8);
        animation->GetAnimFrameProper(8);
        animation->GetRatioSine180();
      }
      animation->Stop();
    }
    if (counter) {
      for (int tick = 0; tick < 20; ++tick) counter->Manage();
    }
  });
  return 0;
}
