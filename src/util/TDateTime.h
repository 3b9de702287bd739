// A calendar date and time in six ints, with arithmetic by unit ("Y", "M",
// "D", "H", "N", "S"), day numbers, the weekday and formatting by runs of
// pattern letters with English or French names.
#pragma once

#include <array>
#include <memory>
#include <string>

class TDateTime {
 public:
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0;

  static constexpr const char* MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  static constexpr int lngEnglish = 0;
  static constexpr int lngFrench = 1;

  // The name set in use; nothing changes it from English.
  static int Language;
  // Index 0 English, 1 French; the program entry fills them.
  static std::array<std::array<std::string, 12>, 2> txtMonth_Abbrv;
  static std::array<std::array<std::string, 12>, 2> txtMonth_Full;
  static std::array<std::array<std::string, 7>, 2> txtDay_Abbrv;  // Sunday first
  static std::array<std::array<std::string, 7>, 2> txtDay_Full;
  // Fills the four tables.
  static void FillNameTables();

  virtual ~TDateTime() = default;

  static std::shared_ptr<TDateTime> Create();
  static std::shared_ptr<TDateTime> Add(const std::string& unit, int amount,
                                        const TDateTime& date);
  static int Diff(const std::string& unit, const TDateTime& first, const TDateTime& second);
  static std::string Get_String(const TDateTime& date, const std::string& pattern);
  static std::string Get_String_Parser(const std::string& pattern, const std::string& letter,
                                       int position, int length, const TDateTime& date);
  static std::string Get_String_Parser_Formater(int value, int width);
  static int Conv_Date2Julian(const TDateTime& date);
  static int Conv_Julian2Date(int julian, TDateTime& date);
  static int WeekDay(const TDateTime& date);

  virtual int Copy(std::shared_ptr<TDateTime>& target) const;
  virtual int Set_DateSerial(int year, int month, int day);
  virtual int Set_TimeSerial(int hour, int minute, int second);
  virtual int Set_DateTimeSerial(int year, int month, int day, int hour, int minute,
                                 int second);
  virtual int Set_DateCurrent();
  virtual int Set_TimeCurrent();
  virtual int Set_DateTimeCurrent();
  // From a date text "DD Mon YYYY" and a time text "HH:MM:SS", as the
  // current-date setters read the platform's.
  int Set_DateFromText(const std::string& text);
  int Set_TimeFromText(const std::string& text);
  virtual int Debug_PrintDate() const;
  // Negative, 0 or positive: day numbers first, then seconds of the day.
  virtual int compare(const TDateTime& other) const;
};
