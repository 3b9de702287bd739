#include "profiles/NamePrompt.h"

#include "gui/TDialogTextInput.h"

int IsValidPlayerName(const std::string&) {
  // STUB
  return 0;
}

std::shared_ptr<TDialogTextInput> EnterNamePrompt(int) {
  // STUB
  return nullptr;
}

int CheckPlayerName(const std::string&, std::string& error) {
  // STUB
  error.clear();
  return 1;
}

int CreateProfile(const std::string&) {
  // STUB
  return 0;
}
