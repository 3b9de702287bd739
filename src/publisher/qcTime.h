// A stopwatch for a game in progress, on the millisecond clock, that can be
// stopped (frozen at the time shown) and continued from where it froze, and
// the texts of a number of milliseconds. Callers keep the order start, then
// stop and continue in pairs: the stop value is also the running flag.
#pragma once

#include <string>

// The clock reading the stopwatch counts from; moved on by each stop's length.
extern int TimeClock;
// The clock reading at the stop; 0 while running.
extern int TimeClockStopValue;

int qcTimeStartClock();
int qcTimeStopClock();
int qcTimeContinueClock();
// The time shown, as qcTimeGetString gives it.
std::string qcTimeGetClock();
// "MM:SS"; minutes from 100 on keep their last two digits.
std::string qcTimeGetString(int milliseconds);
// Seconds with two decimals: 12345 gives "12.34".
std::string qcTimeGetSecondsString(int milliseconds);
// Whole seconds: 999 gives "0".
std::string qcTimeGetSecondsStringNoDecimals(int milliseconds);
