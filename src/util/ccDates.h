// Month names in other languages, 12-hour time and minutes and seconds.
#pragma once

#include <string>

std::string ccMonthToFrench(const std::string& month);
std::string ccMonthToGerman(const std::string& month);
std::string ccMonthToSpanish(const std::string& month);
std::string ccCurrentDateToFrench(const std::string& date);
std::string ccCurrentDateToGerman(const std::string& date);
std::string ccCurrentDateToSpanish(const std::string& date);
std::string ccTimeTo12Hour(const std::string& time);
int ccMillisecsToMinutes(float milliseconds, int& minutes, int& seconds);
