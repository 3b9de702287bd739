/*
 * Builds both name-entry dialogs from one recipe. Each public function fills a PromptStyle with
 * its background picture name, length limit, empty-name rule, box border and banned characters,
 * and makePrompt turns that into a configured TDialogTextInput. makePrompt calls
 * Game->FixedRateLogic->Init() both before and after the set-up, and looks up the background in
 * the main image bank.
 */
#include "publisher/qcPrompts.h"

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TDialogTextInput.h"
#include "gui/TTextInput.h"
#include "util/TColor.h"
#include "util/TShadow.h"

namespace {

// Per-prompt settings. An allowNull of 0 leaves the dialog's own AllowNull as it is, and a null
// bannedChars leaves the input's banned set untouched.
struct PromptStyle {
  const char* background;
  int maxLength;
  int allowNull;
  int boxBorderH;
  const char* bannedChars;
};

std::shared_ptr<TDialogTextInput> makePrompt(int cancel, const std::string& caption,
                                             const PromptStyle& style) {
  Game->FixedRateLogic->Init();
  // Without an image bank, or without a picture of that name, the dialog is created with no
  // background image.
  TGameImagePtr picture = images ? images->Find(style.background) : nullptr;
  auto dialog = TDialogTextInput::Create(caption, "", style.maxLength,
                                         picture ? picture->image : nullptr, 0, 0, 0, 0);
  dialog->DrawHighlight = 0;
  dialog->Gap = 11;
  if (style.allowNull != 0) dialog->AllowNull = 1;
  dialog->MenuCreate(cancel, 50);
  dialog->Shadow = TShadow::Create(3, 3, 0.4f);
  dialog->SetupCaption(FontCalibri20, TColor::Create(255, 255, 255, 1.0f),
                       TShadow::Create(1, 1, 0.6f), nullptr);
  dialog->SetupText(FontCalibri20, TColor::Create(255, 255, 255, 1.0f),
                    TShadow::Create(1, 1, 0.6f), 0, nullptr);
  dialog->BoxBorderH = style.boxBorderH;
  dialog->TextInput->DotCol = TColor::Create(255, 255, 255, 1.0f);
  if (style.bannedChars != nullptr) dialog->TextInput->BannedChars = style.bannedChars;
  dialog->TextInput->AllowExtendedChars = 1;
  Game->FixedRateLogic->Init();
  return dialog;
}

}  // namespace

std::shared_ptr<TDialogTextInput> qcEnterHighscoreNamePrompt(int cancel, int score,
                                                             const std::string& caption) {
  // A score of 1500 with the caption "You scored " gives the caption "You scored 1500!".
  return makePrompt(cancel, caption + std::to_string(score) + "!",
                    PromptStyle{"inputlong", 13, 1, 80, nullptr});
}

std::shared_ptr<TDialogTextInput> qcEnterSaveGameNamePrompt(int cancel,
                                                            const std::string& caption) {
  return makePrompt(cancel, caption,
                    PromptStyle{"input", 14, 0, 40, kSaveGameBannedChars});
}
