/*
 * Builds the new-player name dialog, checks the name typed into it, and makes the accepted name
 * the current player. EnterNamePrompt builds a TDialogTextInput and swaps its input for one that
 * refuses characters above 255. It also wires CheckPlayerName in as the dialog's error check.
 * CreateProfile then replaces currentProfile, turns every category on, installs the PlayerFiles
 * hooks and loads. IsValidPlayerName is the shared gate for any name used as a file name.
 */
#include "profiles/NamePrompt.h"

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TProfile.h"
#include "gfx/GameArt.h"
#include "gfx/TGameText.h"
#include "gui/TDialogTextInput.h"
#include "gui/TTextInput.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "publisher/qcDialogs.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccErrors.h"

namespace {

// Counted in UTF-8 code points, not bytes, by every length check here.
constexpr int kNameLength = 10;

// Decodes UTF-8 and is true when every code point fits one byte: "é" (233) passes, "€" (8364)
// fails; empty text passes.
bool AllLatin1(const std::string& text) {
  for (const uint32_t c : platform::utf8Decode(text))
    if (c > 255) return false;
  return true;
}

// The name entry: a character above 255 is not taken, since the player
// files and the high-score table store one byte per character.
class TPlayerNameInput : public TTextInput {
 public:
  int Manage() override {
    const std::string before = Text;
    const int beforeChar = CurrentChar;
    const int result = TTextInput::Manage();
    // Only a growing text is checked, so deleting and moving the cursor always pass; a refused
    // keystroke restores both text and cursor.
    if (Text.size() > before.size() && !AllLatin1(Text)) {
      Text = before;
      CurrentChar = beforeChar;
    }
    return result;
  }
};

}  // namespace

int IsValidPlayerName(const std::string& name) {
  // Length in code points, so "Zoë" counts 3 even though it takes 4 bytes.
  return TProfile::IsSafeName(name) != 0 && platform::utf8Length(name) <= size_t(kNameLength) ? 1
                                                                                              : 0;
}

std::shared_ptr<TDialogTextInput> EnterNamePrompt(int cancel) {
  // Called again after the build, so the bitmap load from disk lies between the two calls.
  Game->FixedRateLogic->Init();
  auto dialog =
      TDialogTextInput::Create(GameText->FindString("Enter Name"), "", kNameLength,
                               ccLoadBitmap(Game->ImagePath + "entername.png", -1), 0, 0, 0, 0);
  auto input = std::make_shared<TPlayerNameInput>();
  // The limits come from the input the dialog made, and must be copied before the next line
  // replaces it.
  input->MaxLength = dialog->TextInput->MaxLength;
  input->MaxPixelWidth = dialog->TextInput->MaxPixelWidth;
  dialog->TextInput = input;
  input->AllowExtendedChars = 1;
  input->MakeCharsFileNameSafe();
  dialog->Gap = 11;
  dialog->MenuCreate(cancel, 50);
  dialog->DrawHighlight = 0;
  dialog->Shadow = TShadow::Create(3, 3, 0.4f);
  dialog->SetupCaption(FontCalibri20, TColor::Create(255, 255, 255, 1.0f),
                       TShadow::Create(1, 1, 0.6f), nullptr);
  dialog->SetupText(FontCalibri20, TColor::Create(255, 255, 255, 1.0f), TShadow::Create(1, 1, 0.6f),
                    0, nullptr);
  dialog->BoxBorderH = 90;
  dialog->ErrorCheckFunc = CheckPlayerName;
  dialog->ErrorDialogFunc = qcErrorDialog;
  Game->FixedRateLogic->Init();
  return dialog;
}

// The order of the checks picks the message: ".averylongname" reports the dot, not the length.
int CheckPlayerName(const std::string& name, std::string& error) {
  error.clear();
  // A blank name is the dialog's own to refuse, and it does so silently.
  if (name.find_first_not_of(' ') == std::string::npos) return 1;
  std::string reason;
  if (name[0] == '.') {
    // ".", ".." and hidden files are no player's files.
    reason = "Name Starts With Dot";
  } else if (platform::utf8Length(name) > size_t(kNameLength)) {
    reason = "Name Too Long";
  } else if (IsValidPlayerName(name) == 0 || !AllLatin1(name)) {
    reason = "Name Not Allowed";
  } else if (platform::fileType(Game->ProfilePath + name + ".dat") != platform::FileType::None) {
    // Only whether the file is there: another player's file is never opened.
    reason = "Name Error";
  }
  if (reason.empty()) return 1;
  error = GameText->FindString(reason);
  return -1;
}

// Returns 0 both when the name is refused and when the player is made.
int CreateProfile(const std::string& name) {
  if (IsValidPlayerName(name) == 0) return 0;
  Game->ProfileName = name;
  if (currentProfile) currentProfile->savedata = nullptr;
  currentProfile = nullptr;
  currentProfile = QVProfile::Create(name);
  // Set before Load: LoadProfile replaces the switches from an existing file, and a missing file
  // is written with every category on.
  CategoriesEnabled.fill(1);
  currentProfile->SaveFunction = SaveProfile;
  currentProfile->LoadFunction = LoadProfile;
  currentProfile->Load();
  Game->IniUpdate(1);
  return 0;
}
