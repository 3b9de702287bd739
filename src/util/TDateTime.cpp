/*
 * Holds a calendar date and time of day as plain integer fields, with helpers that add and
 * subtract in a named unit, format by a letter pattern and read the platform's date and time text.
 * Day arithmetic goes through Conv_Date2Julian and Conv_Julian2Date, so a day count normalises the
 * date into a real calendar day; adding months or years only moves those fields. The name tables
 * are empty until FillNameTables runs, and the formatter indexes them by the static Language.
 */
#include "util/TDateTime.h"

#include <cstdlib>

#include "platform/System.h"
#include "platform/Text.h"
#include "util/ccStrings.h"

// Only lngFrench selects the second name table; every other value formats in English.
int TDateTime::Language = TDateTime::lngEnglish;
std::array<std::array<std::string, 12>, 2> TDateTime::txtMonth_Abbrv;
std::array<std::array<std::string, 12>, 2> TDateTime::txtMonth_Full;
std::array<std::array<std::string, 7>, 2> TDateTime::txtDay_Abbrv;
std::array<std::array<std::string, 7>, 2> TDateTime::txtDay_Full;

void TDateTime::FillNameTables() {
  // The French names carry a plain space where an accented letter stands.
  txtMonth_Abbrv = {{{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                      "Nov", "Dec"},
                     {"Janv", "F vr", "Mars", "Avr", "Mai", "Juin", "Juil", "Ao t", "Sept",
                      "Oct", "Nov", "D c"}}};
  txtMonth_Full = {{{"January", "February", "March", "April", "May", "June", "July",
                     "August", "September", "October", "November", "December"},
                    {"Janvier", "F vrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Ao t",
                     "Septembre", "Octobre", "Novembre", "D cembre"}}};
  txtDay_Abbrv = {{{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                   {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}}};
  txtDay_Full = {{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                   "Saturday"},
                  {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}}};
}

std::shared_ptr<TDateTime> TDateTime::Create() { return std::make_shared<TDateTime>(); }

namespace {

// Carries a field that left its range into the next larger unit, borrowing
// for negative values as well.
void Carry(int& field, int range, int& larger) {
  // Integer division truncates toward zero, so a negative field needs one more borrow: -1 months
  // gives k 0, then field 11 and k -1, one year back; 25 gives k 2 and field 1.
  int k = field / range;
  field -= k * range;
  if (field < 0) {
    field += range;
    --k;
  }
  larger += k;
}

}  // namespace

std::shared_ptr<TDateTime> TDateTime::Add(const std::string& unit, int amount,
                                          const TDateTime& date) {
  std::shared_ptr<TDateTime> r;
  // Copy creates the result because r starts null, so the given date is never changed.
  date.Copy(r);
  if (unit == "Y") {
    // Only the year moves; 29 February keeps Day 29.
    r->Year += amount;
  } else if (unit == "M") {
    int month0 = r->Month - 1 + amount;
    int years = 0;
    // Months are counted from 0 so Carry can wrap them: November plus 3 gives month0 13, which
    // becomes 1 with one year carried, so February of the next year. The day is left as it is, so
    // 31 January plus one month keeps Day 31.
    Carry(month0, 12, years);
    r->Month = month0 + 1;
    r->Year += years;
  } else if (unit == "D") {
    // A round trip through the day number, so Day, Month and Year all come out normalised.
    Conv_Julian2Date(Conv_Date2Julian(*r) + amount, *r);
  } else if (unit == "H" || unit == "N" || unit == "S") {
    int days = 0;
    if (unit == "S") {
      r->Second += amount;
      Carry(r->Second, 60, r->Minute);
    }
    if (unit == "S" || unit == "N") {
      if (unit == "N") r->Minute += amount;
      // Seconds carry into minutes and minutes into hours: 23:59:30 plus 45 S gives 75 s, so 15 s
      // with 60 min, so 0 min with hour 24, so hour 0 with one day carried.
      Carry(r->Minute, 60, r->Hour);
    }
    if (unit == "H") r->Hour += amount;
    Carry(r->Hour, 24, days);
    // Whole days go to the D branch, which returns a new object that keeps these time fields.
    if (days != 0) r = Add("D", days, *r);
  }
  // An unknown unit returns an unchanged copy.
  return r;
}

int TDateTime::Diff(const std::string& unit, const TDateTime& a, const TDateTime& b) {
  // Y and M ignore the day difference and compare only their fields, so 31 December to 1 January
  // of the next year is 1 Y and 1 M.
  int days = Conv_Date2Julian(b) - Conv_Date2Julian(a);
  if (unit == "Y") return b.Year - a.Year;
  if (unit == "M") return (b.Year - a.Year) * 12 + b.Month - a.Month;
  if (unit == "D") return days;
  // Smaller fields are dropped: 10:59 to 11:00 on one day is 1 H. The result is b minus a, so an
  // earlier b gives a negative count; an unknown unit gives 0.
  if (unit == "H") return days * 24 + b.Hour - a.Hour;
  if (unit == "N") return days * 1440 + (b.Hour * 60 + b.Minute) - (a.Hour * 60 + a.Minute);
  if (unit == "S")
    return days * 86400 + (b.Hour * 3600 + b.Minute * 60 + b.Second) -
           (a.Hour * 3600 + a.Minute * 60 + a.Second);
  return 0;
}

std::string TDateTime::Get_String(const TDateTime& date, const std::string& pattern) {
  // Decoded into code points, so a multi-byte character counts as one pattern letter.
  std::vector<uint32_t> chars = platform::utf8Decode(pattern);
  std::string out;
  size_t i = 0;
  while (i < chars.size()) {
    size_t j = i;
    while (j < chars.size() && chars[j] == chars[i]) ++j;
    std::string letter;
    platform::utf8Append(letter, chars[i]);
    // The position passed is the end of the run; the parser uses neither it nor the pattern.
    out += Get_String_Parser(pattern, letter, int(j), int(j - i), date);
    i = j;
  }
  return out;
}

std::string TDateTime::Get_String_Parser(const std::string& pattern, const std::string& letter,
                                         int position, int length, const TDateTime& date) {
  (void)pattern;
  (void)position;
  auto number = [&](int value) {
    // Length 1 is unpadded, length 2 is two digits, and anything longer gives nothing: Hour 7 is
    // "7" or "07".
    if (length == 1) return std::to_string(value);
    if (length == 2) return Get_String_Parser_Formater(value, 2);
    return std::string();
  };
  int language = (Language == lngFrench) ? 1 : 0;
  if (letter == "Y") {
    // Only two or four Y letters are recognised: Year 2024 gives "24" or "2024", and "YYY" gives
    // nothing.
    if (length == 2) return Get_String_Parser_Formater(date.Year, 2);
    if (length == 4) return Get_String_Parser_Formater(date.Year, 4);
    return std::string();
  }
  if (letter == "M") {
    if (length <= 2) return number(date.Month);
    // Names need a month from 1 to 12, else nothing comes back.
    if (date.Month < 1 || date.Month > 12) return std::string();
    if (length == 3) return txtMonth_Abbrv[size_t(language)][size_t(date.Month - 1)];
    if (length == 4) return txtMonth_Full[size_t(language)][size_t(date.Month - 1)];
    return std::string();
  }
  if (letter == "D") {
    if (length <= 2) return number(date.Day);
    // WeekDay gives 0 for Sunday, matching the order of the tables.
    int day = WeekDay(date);
    if (length == 3) return txtDay_Abbrv[size_t(language)][size_t(day)];
    if (length == 4) return txtDay_Full[size_t(language)][size_t(day)];
    return std::string();
  }
  if (letter == "H") return number(date.Hour);
  if (letter == "N") return number(date.Minute);
  if (letter == "S") return number(date.Second);
  std::string run;
  // Any other character comes back as written, with its run length kept.
  for (int k = 0; k < length; ++k) run += letter;
  return run;
}

std::string TDateTime::Get_String_Parser_Formater(int value, int width) {
  std::string text = std::to_string(value);
  // Wider values keep their last digits: 123 at width 2 gives "23", and 7 gives "07".
  if (int(text.size()) >= width) return text.substr(text.size() - size_t(width));
  return std::string(size_t(width) - text.size(), '0') + text;
}

int TDateTime::Conv_Date2Julian(const TDateTime& date) {
  int y = date.Year, m = date.Month, d = date.Day;
  // Counts days with a leap year every fourth year and no century rule, relying on truncating
  // division for (m - 9) / 7: 1 January 2000 gives 2451558. Day arithmetic therefore agrees with
  // the Gregorian calendar only between March 1900 and February 2100.
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

int TDateTime::Conv_Julian2Date(int julian, TDateTime& date) {
  int c = julian + 1402;
  // The inverse: 1461 is four years of days; 2451558 comes back as 1 January 2000.
  int k = (c - 1) / 1461;
  int l = c - 1461 * k;
  int n = (l - 1) / 365 - l / 1461;
  int i = l - 365 * n + 30;
  int j = (80 * i) / 2447;
  date.Day = i - (2447 * j) / 80;
  int m = j / 11;
  date.Month = j + 2 - 12 * m;
  date.Year = 4 * k + n + m - 4716;
  return 0;
}

int TDateTime::WeekDay(const TDateTime& date) {
  int m = date.Month, y = date.Year;
  if (m == 1 || m == 2) {
    m += 12;
    y -= 1;
  }
  // January and February count as months 13 and 14 of the year before, with the Gregorian century
  // terms: 1 January 2000 gives 6, Saturday.
  int day = (date.Day + (13 * m - 27) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
  // The C++ % keeps the sign, so a negative sum, which a year below zero can give, is moved into 0
  // to 6.
  return day < 0 ? day + 7 : day;
}

int TDateTime::Copy(std::shared_ptr<TDateTime>& target) const {
  // An existing target is overwritten in place, so every holder of it sees the new values.
  if (!target) target = Create();
  target->Year = Year;
  target->Month = Month;
  target->Day = Day;
  target->Hour = Hour;
  target->Minute = Minute;
  target->Second = Second;
  return 0;
}

int TDateTime::Set_DateSerial(int year, int month, int day) {
  Year = year;
  Month = month;
  Day = day;
  return 0;
}

int TDateTime::Set_TimeSerial(int hour, int minute, int second) {
  Hour = hour;
  Minute = minute;
  Second = second;
  return 0;
}

int TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute,
                                  int second) {
  // Both setters store their values unchecked; the answer is Set_DateSerial's 0.
  Set_TimeSerial(hour, minute, second);
  return Set_DateSerial(year, month, day);
}

int TDateTime::Set_DateFromText(const std::string& text) {
  // Reads fixed character positions: the day, a three-letter month name, and the year as the last
  // four characters.
  Day = ccStrToInt(platform::utf8Mid(text, 1, 2));
  std::string month = platform::toUpper(platform::utf8Mid(text, 4, 3));
  // A month text that is not three characters long, or is not found, gives 0, which becomes
  // January.
  int at = month.size() == 3 ? platform::utf8Find(MonthList, month) : 0;
  // The hit position in MonthList is divided by 3: position 1 gives month 1, 4 gives 2, and 7
  // gives 3.
  Month = (at > 0 ? at - 1 : 0) / 3 + 1;
  Year = ccStrToInt(platform::utf8Right(text, 4));
  return 0;
}

int TDateTime::Set_TimeFromText(const std::string& text) {
  Hour = ccStrToInt(platform::utf8Mid(text, 1, 2));
  Minute = ccStrToInt(platform::utf8Mid(text, 4));
  Second = ccStrToInt(platform::utf8Mid(text, 7));
  return 0;
}

int TDateTime::Set_DateCurrent() { return Set_DateFromText(platform::currentDate()); }

int TDateTime::Set_TimeCurrent() { return Set_TimeFromText(platform::currentTime()); }

int TDateTime::Set_DateTimeCurrent() {
  Set_DateCurrent();
  return Set_TimeCurrent();
}

int TDateTime::Debug_PrintDate() const {
  // Unpadded fields, such as "2024/3/5  7:4:9".
  platform::writeStdout(std::to_string(Year) + "/" + std::to_string(Month) + "/" +
                        std::to_string(Day) + "  " + std::to_string(Hour) + ":" +
                        std::to_string(Minute) + ":" + std::to_string(Second));
  return 0;
}

int TDateTime::compare(const TDateTime& other) const {
  int days = Conv_Date2Julian(*this) - Conv_Date2Julian(other);
  // Different days answer the day difference, otherwise the difference in seconds; the result is
  // positive when this date is later and 0 when both are equal.
  if (days != 0) return days;
  return (Hour * 3600 + Minute * 60 + Second) -
         (other.Hour * 3600 + other.Minute * 60 + other.Second);
}
