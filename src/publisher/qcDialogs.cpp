/*
 * Builds the game's standard pop-up dialogs and stand-alone buttons. Each maker creates the dialog
 * on a picture from the image bank, and finish then applies the shared shadow, caption font,
 * colour and shadow, starts it and resets the fixed-rate logic clock. Only the colour, the
 * background picture and the dialog type differ between makers.
 */
#include "publisher/qcDialogs.h"

#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogYesNo.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/TShadow.h"

namespace {

platform::ImagePtr backgroundPicture(const std::string& name) {
  // With no bank, or no picture of that name, the dialog gets a null background.
  TGameImagePtr picture = images ? images->Find(name) : nullptr;
  return picture ? picture->image : nullptr;
}

// Steps shared by every maker once the dialog exists.
template <class Dialog>
std::shared_ptr<Dialog> finish(std::shared_ptr<Dialog> dialog,
                               std::shared_ptr<TColor> captionColour) {
  // Highlighting is turned off, and the dialog and its caption each get a dark shadow, before
  // Start.
  dialog->DrawHighlight = 0;
  dialog->Shadow = TShadow::Create(3, 3, 0.4f);
  dialog->SetupCaption(FontCalibri20, std::move(captionColour), TShadow::Create(1, 1, 0.6f),
                       nullptr);
  dialog->Start();
  // Building took time that must not come back as a burst of logic ticks.
  Game->FixedRateLogic->Init();
  return dialog;
}

std::shared_ptr<TDialogOK> makeOK(const std::string& text, const std::string& picture,
                                  int r, int g, int b) {
  auto dialog = TDialogOK::Create(text, backgroundPicture(picture), 0, 0, 0);
  return finish(std::move(dialog), TColor::Create(r, g, b, 1.0f));
}

}  // namespace

std::shared_ptr<TDialogOK> qcMakeDialogOK(const std::string& text) {
  return makeOK(text, "input", 255, 255, 255);
}

std::shared_ptr<TDialogOK> qcMakeLongDialogOK(const std::string& text) {
  return makeOK(text, "inputlong", 255, 255, 255);
}

std::shared_ptr<TDialogOK> qcErrorDialog(const std::string& text) {
  return makeOK(text, "inputlong", 255, 0, 0);
}

std::shared_ptr<TDialogYesNo> qcMakeDialogYesNo(const std::string& text) {
  FlushKeys();
  auto dialog = TDialogYesNo::Create(text, backgroundPicture("inputlong"), 0, 0, 0, 1, 50);
  return finish(std::move(dialog), TColor::Create(255, 255, 255, 1.0f));
}

std::shared_ptr<TButton> qcMakeButton(const std::string& name, const std::string& moName,
                                      int frameWidth, int frameHeight, int frames) {
  // UseMenuPath is set before Load so the pictures come from the menu folder. Either sound stays
  // null when no sound bank exists.
  auto button = std::make_shared<TButton>();
  button->UseMenuPath = 1;
  button->Load(name, moName, "", "", frameWidth, frameHeight, frames);
  button->CentreX(ScreenWidth / 2);
  button->SoundMouseOver = sounds ? sounds->Find("buttonMO") : nullptr;
  button->SoundClick = sounds ? sounds->Find("buttonclick") : nullptr;
  return button;
}
