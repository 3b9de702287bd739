/*
 * Runs the stopwatch on two shared globals. TimeClock is the reading counted from, and
 * TimeClockStopValue is the reading at a stop, with 0 meaning running. Continuing moves TimeClock
 * forward by the stopped length, so the time shown resumes from the frozen value.
 */
#include "publisher/qcTime.h"

#include "platform/System.h"

int TimeClock = 0;
int TimeClockStopValue = 0;

namespace {
int now() { return int(platform::millisecs()); }

std::string lastTwo(int value) {
  // Padding first keeps two digits: 7 gives "007" and then "07", while 123 gives "23".
  const std::string text = "00" + std::to_string(value);
  return text.substr(text.size() - 2);
}
}  // namespace

int qcTimeStartClock() {
  TimeClockStopValue = 0;
  TimeClock = now();
  return 0;
}

int qcTimeStopClock() {
  TimeClockStopValue = now();
  return 0;
}

int qcTimeContinueClock() {
  // Started at 1000, stopped at 6000 and continued at 9000: TimeClock becomes 9000 - 5000 = 4000,
  // so the clock again shows 5000.
  TimeClock = now() - (TimeClockStopValue - TimeClock);
  TimeClockStopValue = 0;
  return 0;
}

std::string qcTimeGetClock() {
  const int shown = TimeClockStopValue != 0 ? TimeClockStopValue - TimeClock : now() - TimeClock;
  return qcTimeGetString(shown);
}

std::string qcTimeGetString(int milliseconds) {
  const int seconds = (milliseconds / 10) / 100;
  const int minutes = seconds / 60;
  return lastTwo(minutes) + ":" + lastTwo(seconds - 60 * minutes);
}

std::string qcTimeGetSecondsString(int milliseconds) {
  const int hundredths = milliseconds / 10;
  const int rest = hundredths % 100;
  return std::to_string(hundredths / 100) + "." + (rest < 10 ? "0" : "") +
         std::to_string(rest);
}

std::string qcTimeGetSecondsStringNoDecimals(int milliseconds) {
  return std::to_string((milliseconds / 10) / 100);
}
