/*
 * Implements the debug counters. TTrackingVar formats Current against a second number as
 * zero-padded text. TDebugVar measures the milliseconds between Start and Calc and keeps the
 * largest span. TFPSCounter counts Calc calls per second and keeps the highest and lowest rates.
 * Each Calc of TDebugVar needs a Start before it, because Calc turns the start time held in
 * Current into the elapsed time.
 */
#include "core/TTrackingVar.h"

#include "platform/System.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

int TTrackingVar::Init() {
  Current = 0;
  maximum = 0;
  displayLimit = 999;
  displayLimitChars = 3;
  return 0;
}

int TTrackingVar::Display(int x, int y) {
  return ccDrawText(GetDisplay(), float(x), float(y), 0, 0);
}

std::string TTrackingVar::GetDisplay() {
  return Label + ccPadWithZeros(std::to_string(Current), displayLimitChars) + "/" +
         ccPadWithZeros(std::to_string(maximum), displayLimitChars);
}

int TDebugVar::Start() {
  Current = int(platform::millisecs());
  return 0;
}

int TDebugVar::Calc() {
  Current = int(platform::millisecs()) - Current;
  if (Current > maximum) maximum = Current;
  // The peak is capped at displayLimit, so with the defaults it never needs more than
  // displayLimitChars (3) digits.
  if (maximum > displayLimit) maximum = displayLimit;
  return 0;
}

int TFPSCounter::Init() {
  counter = 0;
  time = int(platform::millisecs());
  framerate = 0;
  // The minimum starts at 999 so that the first finished window's rate replaces it.
  minimum = 999;
  // The base Init also resets Current, maximum and the display limits.
  return TTrackingVar::Init();
}

int TFPSCounter::Display(int x, int y) {
  return ccDrawText(GetDisplay(), float(x), float(y), 0, 0);
}

std::string TFPSCounter::GetDisplay() {
  return Label + ccPadWithZeros(std::to_string(Current), displayLimitChars) + "/" +
         ccPadWithZeros(std::to_string(minimum), displayLimitChars);
}

int TFPSCounter::Calc() {
  counter += 1;
  int now = int(platform::millisecs());
  // A window closes only after more than 1001 ms. The calls counted in it become the rate, so 60
  // Calc calls in that span give Current 60.
  if (now > time + 1001) {
    framerate = counter;
    counter = 0;
    time = now;
    if (framerate > maximum) maximum = framerate;
    if (framerate < minimum) minimum = framerate;
    Current = framerate;
  }
  return 0;
}
