// Date arithmetic, day numbers, weekdays and formatting.
#include <gtest/gtest.h>

#include "util/TDateTime.h"
#include "util/ccDates.h"

namespace {

// Hours, minutes and seconds default to midnight.
TDateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  TDateTime date;
  date.Set_DateTimeSerial(y, mo, d, h, mi, s);
  return date;
}

void ExpectDate(const TDateTime& date, int y, int mo, int d, int h, int mi, int s) {
  EXPECT_EQ(date.Year, y);
  EXPECT_EQ(date.Month, mo);
  EXPECT_EQ(date.Day, d);
  EXPECT_EQ(date.Hour, h);
  EXPECT_EQ(date.Minute, mi);
  EXPECT_EQ(date.Second, s);
}

// Language is static, so TearDown puts English back and a test that switches to French leaves no
// trace on the tests after it.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TDateTime::FillNameTables();
    TDateTime::Language = TDateTime::lngEnglish;
  }
  void TearDown() override { TDateTime::Language = TDateTime::lngEnglish; }
};

TEST_F(DateTimeTest, AddByUnit) {
  struct Case {
    TDateTime from;
    const char* unit;
    int amount;
    TDateTime expected;
  } cases[] = {
      {Make(2025, 11, 30), "M", 1, Make(2025, 12, 30)},
      {Make(2025, 11, 30), "M", 2, Make(2026, 1, 30)},
      {Make(2025, 12, 15), "M", 25, Make(2028, 1, 15)},
      {Make(2026, 1, 31), "M", 1, Make(2026, 2, 31)},  // the day is kept
      {Make(2025, 12, 31, 23, 59, 59), "S", 3661, Make(2026, 1, 1, 1, 1, 0)},
      {Make(2024, 2, 28), "D", 1, Make(2024, 2, 29)},
      {Make(2023, 2, 28), "D", 1, Make(2023, 3, 1)},
      {Make(2023, 3, 1), "D", -1, Make(2023, 2, 28)},
      {Make(2026, 3, 5, 22), "H", 5, Make(2026, 3, 6, 3)},
      {Make(2026, 3, 5, 23, 50), "N", 20, Make(2026, 3, 6, 0, 10)},
      {Make(2026, 1, 15), "Y", -3, Make(2023, 1, 15)},
      // Negative amounts borrow from the next larger unit.
      {Make(2026, 1, 15), "M", -1, Make(2025, 12, 15)},
      {Make(2026, 1, 1, 0, 0, 0), "S", -1, Make(2025, 12, 31, 23, 59, 59)},
      {Make(2026, 1, 1, 1), "H", -2, Make(2025, 12, 31, 23)},
      {Make(2026, 1, 1), "Q", 9, Make(2026, 1, 1)},
  };
  // An unknown unit such as "Q" leaves the date as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.amount));
    // Add answers a new object through a smart pointer, not the date passed in; e.g. 23:59:59 plus
    // 3661 s (1 h 1 min 1 s) gives 01:01:00 next day.
    auto result = TDateTime::Add(c.unit, c.amount, c.from);
    EXPECT_NE(result.get(), &c.from);
    ExpectDate(*result, c.expected.Year, c.expected.Month, c.expected.Day, c.expected.Hour,
               c.expected.Minute, c.expected.Second);
  }
}

TEST_F(DateTimeTest, DifferencesAndOrder) {
  // Diff counts unit boundaries crossed: one minute from 10:59 to 11:00 is one hour, and 30
  // November to 1 February is three months; an unknown unit answers 0.
  EXPECT_EQ(TDateTime::Diff("H", Make(2026, 3, 5, 10, 59), Make(2026, 3, 5, 11, 0)), 1);
  EXPECT_EQ(TDateTime::Diff("D", Make(2026, 1, 30), Make(2026, 3, 2)), 31);
  EXPECT_EQ(TDateTime::Diff("M", Make(2025, 11, 30), Make(2026, 2, 1)), 3);
  EXPECT_EQ(TDateTime::Diff("S", Make(2026, 1, 1), Make(2026, 1, 2, 0, 0, 5)), 86405);
  EXPECT_EQ(TDateTime::Diff("X", Make(2026, 1, 1), Make(2027, 1, 1)), 0);
  // Converting the day number back gives midnight of the same day.
  EXPECT_EQ(TDateTime::Conv_Date2Julian(Make(2000, 1, 1)), 2451558);
  TDateTime back;
  TDateTime::Conv_Julian2Date(2451558, back);
  ExpectDate(back, 2000, 1, 1, 0, 0, 0);
  // WeekDay counts from 0 for Sunday: 13 December 2026 is a Sunday, 7 March 2026 a Saturday.
  EXPECT_EQ(TDateTime::WeekDay(Make(2026, 12, 13)), 0);
  EXPECT_EQ(TDateTime::WeekDay(Make(2026, 3, 7)), 6);
  // compare answers negative, zero or positive, as strcmp does, with the hours taken into account.
  EXPECT_LT(Make(2026, 3, 5, 9).compare(Make(2026, 3, 5, 10)), 0);
  EXPECT_GT(Make(2026, 3, 6).compare(Make(2026, 3, 5, 23)), 0);
  EXPECT_EQ(Make(2026, 3, 5, 9).compare(Make(2026, 3, 5, 9)), 0);
}

TEST_F(DateTimeTest, Formatting) {
  TDateTime date = Make(2026, 12, 13, 9, 15, 4);
  struct Case {
    const char* pattern;
    const char* english;
  } cases[] = {
      {"DDDD D MMMM YYYY", "Sunday 13 December 2026"},
      {"YYYY-MM-DD HHNNSS screenshot.png", "2026-12-13 091504 screenshot.png"},
      {"YY/M/D H:N:S", "26/12/13 9:15:4"},
      {"DDD MMM", "Sun Dec"},
      {"YYY", ""},
      {"yyyy", "yyyy"},
      {"", ""},
  };
  // YYYY and YY print four and two digits, doubled letters pad with a zero, single letters do not,
  // DDD and MMM give short names and DDDD and MMMM full ones; a run the table lacks, like YYY,
  // prints nothing, and lowercase letters pass through as they are.
  for (const Case& c : cases) EXPECT_EQ(TDateTime::Get_String(date, c.pattern), c.english);
  TDateTime::Language = TDateTime::lngFrench;
  EXPECT_EQ(TDateTime::Get_String(date, "DDDD D MMMM YYYY"), "Dimanche 13 D cembre 2026");
  // The first index picks the language, the second the month from 0, so [1][2] is March.
  EXPECT_EQ(TDateTime::txtMonth_Full[1][1], "F vrier");
  EXPECT_EQ(TDateTime::txtMonth_Abbrv[1][2], "Mars");
  // Keeps the last width digits, padding with zeros: 7 gives "07", 2026 gives "26".
  EXPECT_EQ(TDateTime::Get_String_Parser_Formater(7, 2), "07");
  EXPECT_EQ(TDateTime::Get_String_Parser_Formater(2026, 2), "26");
}

TEST_F(DateTimeTest, FromThePlatformsTexts) {
  TDateTime date;
  // Reads the "DD Mon YYYY" and "HH:MM:SS" shapes; the month name is matched in any case, and an
  // unknown one falls back to 1.
  date.Set_DateFromText("05 Mar 2026");
  date.Set_TimeFromText("14:03:09");
  ExpectDate(date, 2026, 3, 5, 14, 3, 9);
  date.Set_DateFromText("05 Xyz 2026");
  EXPECT_EQ(date.Month, 1);
  date.Set_DateFromText("31 dec 1999");
  EXPECT_EQ(date.Month, 12);
}

TEST(ccDates, NamesAndTimes) {
  // Takes an English abbreviation in any case and answers empty for a name it does not know, such
  // as "Mars".
  EXPECT_EQ(ccMonthToGerman("mar"), "M rz");
  EXPECT_EQ(ccMonthToGerman("Mars"), "");
  EXPECT_EQ(ccMonthToSpanish("AUG"), "Ago");
  EXPECT_EQ(ccCurrentDateToFrench("05 Mar 2026"), "05 Mars 2026");
  struct Case {
    const char* time;
    const char* expected;
  } times[] = {{"21:20:06", "9:20:06pm"},
               {"00:05:00", "12:05:00am"},
               {"12:30:00", "12:30:00pm"},
               {"12:00:00", "12:00:00pm"},
               {"09:00:00", "9:00:00am"}};
  // Both hour 0 and hour 12 show as 12, midnight with am and noon with pm; the hour loses its
  // leading zero.
  for (const Case& c : times) EXPECT_EQ(ccTimeTo12Hour(c.time), c.expected);
  int minutes = 0, seconds = 0;
  // 125500 ms is 2 min 5.5 s; the half second is dropped, and a negative time makes both parts
  // negative.
  ccMillisecsToMinutes(125500, minutes, seconds);
  EXPECT_EQ(minutes, 2);
  EXPECT_EQ(seconds, 5);
  ccMillisecsToMinutes(-125500, minutes, seconds);
  EXPECT_EQ(minutes, -2);
  EXPECT_EQ(seconds, -5);
}

}  // namespace
