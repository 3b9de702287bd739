#include "profiles/PlayerFiles.h"

int OverrideSaveShit = 0;
std::string PlayerFileProblem;

int SaveProfile() {
  // STUB
  return 1;
}

int LoadProfile() {
  // STUB
  return 0;
}

int CustomDeleteProfile(QVPlayerManager&) {
  // STUB
  return 0;
}

std::string QuoteToSemiColons(const std::string& quote) {
  // STUB
  return quote;
}

std::string QuoteFromSemiColons(const std::string& stored) {
  // STUB
  return stored;
}
