/*
 * Translates English month abbreviations through one fixed table and rewrites "DD Mon YYYY" date
 * texts with the result. It also turns a 24-hour time text into 12-hour form and splits
 * milliseconds into whole minutes and seconds.
 */
#include "util/ccDates.h"

#include <cmath>
#include <map>

#include "platform/Text.h"
#include "util/ccStrings.h"

namespace {

struct MonthNames {
  const char* french;
  const char* german;
  const char* spanish;
};

const std::map<std::string, MonthNames>& MonthTable() {
  // Built once, on the first call, and shared by every lookup after it.
  static const std::map<std::string, MonthNames> table = {
      {"JAN", {"Janv", "Jan", "Ene"}},  {"FEB", {"F vr", "Feb", "Feb"}},
      {"MAR", {"Mars", "M rz", "Mar"}}, {"APR", {"Avr", "April", "Abr"}},
      {"MAY", {"Mai", "Mai", "May"}},   {"JUN", {"Juin", "Juni", "Jun"}},
      {"JUL", {"Juil", "Juli", "Jul"}}, {"AUG", {"Ao t", "Aug", "Ago"}},
      {"SEP", {"Sept", "Sept", "Sep"}}, {"OCT", {"Oct", "Okt", "Oct"}},
      {"NOV", {"Nov", "Nov", "Nov"}},   {"DEC", {"D c", "Dez", "Dic"}},
  };
  return table;
}

const MonthNames* Find(const std::string& month) {
  // Keys are upper-case, so "jan" and "Jan" both find the JAN row. An unknown month gives nullptr,
  // which the ccMonthTo functions turn into an empty name.
  auto it = MonthTable().find(platform::toUpper(month));
  return it == MonthTable().end() ? nullptr : &it->second;
}

std::string Translate(const std::string& date, std::string (*month)(const std::string&)) {
  // Keeps the day with its space and the space with the year around the translated month. An
  // unknown month leaves the two joined with nothing between them.
  return platform::utf8Mid(date, 1, 3) + month(platform::utf8Mid(date, 4, 3)) +
         platform::utf8Mid(date, 7, 5);
}

}  // namespace

std::string ccMonthToFrench(const std::string& month) {
  const MonthNames* names = Find(month);
  return names ? names->french : "";
}

std::string ccMonthToGerman(const std::string& month) {
  const MonthNames* names = Find(month);
  return names ? names->german : "";
}

std::string ccMonthToSpanish(const std::string& month) {
  const MonthNames* names = Find(month);
  return names ? names->spanish : "";
}

std::string ccCurrentDateToFrench(const std::string& date) {
  return Translate(date, ccMonthToFrench);
}

std::string ccCurrentDateToGerman(const std::string& date) {
  return Translate(date, ccMonthToGerman);
}

std::string ccCurrentDateToSpanish(const std::string& date) {
  return Translate(date, ccMonthToSpanish);
}

std::string ccTimeTo12Hour(const std::string& time) {
  int hour = ccStrToInt(platform::utf8Mid(time, 1, 2));
  std::string suffix = "am";
  // Hours 12 to 23 become pm less 12, and a 0 left over shows as 12: 00 gives 12am, 12 gives 12pm,
  // 13 gives 1pm. The leading zero is dropped.
  if (hour >= 12) {
    suffix = "pm";
    hour -= 12;
  }
  if (hour == 0) hour = 12;
  return std::to_string(hour) + platform::utf8Mid(time, 3) + suffix;
}

int ccMillisecsToMinutes(float milliseconds, int& minutes, int& seconds) {
  double s = double(milliseconds) / 1000.0;
  // Works on the magnitude and negates both parts at the end: 125500 ms gives 2 minutes 5 seconds,
  // and -125500 ms gives -2 and -5.
  bool negative = s < 0;
  if (negative) s = -s;
  minutes = int(std::floor(s / 60.0));
  seconds = int(std::floor(s - minutes * 60.0));
  if (negative) {
    minutes = -minutes;
    seconds = -seconds;
  }
  return 0;
}
