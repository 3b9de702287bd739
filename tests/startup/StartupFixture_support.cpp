/*
 * Runs GameInits and returns the message GeneralErrorText makes from any exception it throws, or
 * an empty string otherwise.
 */
#include "startup/StartupFixture.h"

#include "program/ProgramEntry.h"
#include "startup/GameInits.h"

namespace startuptest {

std::string StartupFixture::StartUpError() {
  try {
    GameInits();
  } catch (...) {
    return GeneralErrorText(std::current_exception());
  }
  return std::string();
}

}  // namespace startuptest
