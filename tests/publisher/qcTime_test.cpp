/*
 * Checks the clock text formatters and the global stop-watch kept in TimeClock and
 * TimeClockStopValue. The stop-watch test writes those globals directly to simulate a clock
 * started and stopped in the past, then calls the continue, start and stop functions in turn.
 */
#include "PublisherFixture.h"
#include "platform/System.h"
#include "publisher/qcTime.h"

namespace {

class qcTimeTest : public PublisherTest {};

TEST_F(qcTimeTest, TimesAsText) {
  struct Case {
    int ms;
    const char* clock;
    const char* seconds;
    const char* whole;
  };
  // Minutes and seconds wrap within the hour, so 6000000 ms (100 minutes) shows 00:00. The seconds
  // forms truncate, so 999 ms gives 0.99 and 0.
  const Case cases[] = {
      {0, "00:00", "0.00", "0"},          {5, "00:00", "0.00", "0"},
      {50, "00:00", "0.05", "0"},         {500, "00:00", "0.50", "0"},
      {999, "00:00", "0.99", "0"},        {12345, "00:12", "12.34", "12"},
      {59999, "00:59", "59.99", "59"},    {60000, "01:00", "60.00", "60"},
      {3599999, "59:59", "3599.99", "3599"}, {6000000, "00:00", "6000.00", "6000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qcTimeGetString(c.ms), c.clock) << c.ms;
    EXPECT_EQ(qcTimeGetSecondsString(c.ms), c.seconds) << c.ms;
    EXPECT_EQ(qcTimeGetSecondsStringNoDecimals(c.ms), c.whole) << c.ms;
  }
}

TEST_F(qcTimeTest, AStopLeavesItsLengthOutOfTheTimeShown) {
  const int now = int(platform::millisecs());
  // As if started 10 s ago, stopped 5 s after the start: 5 s frozen.
  TimeClock = now - 10000;
  // While the clock is stopped, the shown time is the stop value minus the start, 5 s, rather than
  // now minus the start.
  TimeClockStopValue = now - 5000;
  EXPECT_EQ(qcTimeGetClock(), "00:05");
  // Continuing moves the start forward by the stopped span, now-10000 + 5000 = now-5000, and
  // clears the stop value, so the display keeps the same 5 s.
  qcTimeContinueClock();
  EXPECT_EQ(TimeClockStopValue, 0);
  EXPECT_EQ(qcTimeGetClock(), "00:05");  // running on from where it froze
  EXPECT_NEAR(TimeClock, now - 5000, 50);

  // Starting resets the start to now and clears any stop, so stopping right away freezes the clock
  // at 00:00.
  qcTimeStartClock();
  EXPECT_EQ(TimeClockStopValue, 0);
  EXPECT_EQ(qcTimeGetClock(), "00:00");
  qcTimeStopClock();
  EXPECT_NE(TimeClockStopValue, 0);
  EXPECT_EQ(qcTimeGetClock(), "00:00");
}

}  // namespace
