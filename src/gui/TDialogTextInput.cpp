/*
 * Asks for one line of text. Create sets up the base dialog, a label that carries the input's
 * style and place, a black box colour and a TTextInput with the length and pixel limits; the owner
 * then calls MenuCreate, SetupText and Start. Each tick Manage first serves any child screen or
 * dialog (the OK-clicked screen or dialog, or the error dialog), then the transitions, then the
 * field and the buttons. Accepting goes through OKClickTest and ProcessOKClickedFunc before
 * OKClick closes with 1; Cancel or Escape closes with -1.
 */
#include "gui/TDialogTextInput.h"

#include <utility>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/ccInput.h"
#include "gui/TDialogOK.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "gui/TScreen.h"
#include "gui/TTextInput.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccImage.h"

TDialogTextInput::TDialogTextInput() = default;
TDialogTextInput::~TDialogTextInput() = default;

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(
    const std::string& caption, const std::string& text, int lengthLimit,
    platform::ImagePtr background, int width, int px, int py, int pixelWidthLimit) {
  auto dialog = std::make_shared<TDialogTextInput>();
  dialog->Init(caption, std::move(background), width, 0, px, py);
  // The label starts at 0, 0 with no wrap; SetLabelsXY later places it under the caption.
  dialog->Text = TLabel::CreateSpecial(text, 0, 0, 0, 0, 0);
  dialog->BoxColor = TColor::Create(0, 0, 0, 1.0f);
  dialog->TextInput = std::make_shared<TTextInput>();
  dialog->TextInput->MaxLength = lengthLimit;
  dialog->TextInput->MaxPixelWidth = pixelWidthLimit;
  return dialog;
}

int TDialogTextInput::MenuCreate(int withCancel, int gap) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  if (withCancel != 0) {
    // With Cancel the two buttons are added as a pair gap px apart; in either layout only OK is
    // marked as the OK button.
    Menu->AddPair("OK", "Cancel", gap, "");
  } else {
    Menu->AddQuick("OK", "");
  }
  if (TButtonPtr ok = Menu->FindButton("OK")) ok->OKButton = 1;
  MenuPosition();
  return 0;
}

int TDialogTextInput::SetupText(std::shared_ptr<platform::ImageFont> imageFont,
                                std::shared_ptr<TColor> color,
                                std::shared_ptr<TShadow> shadow, int fixedWidth,
                                std::shared_ptr<TBitmapFont> bitmapFont) {
  Text->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth,
             std::move(bitmapFont), nullptr, "");
  Text->CalcSize();
  // The field takes the label's font, its current text and its position; SetLabelsXY moves it
  // again later.
  TextInput->Init(Text->ImageFont, Text->Text, int(Text->X), int(Text->Y), Text->BitmapFont);
  // The field blocks the framework's keys only from Start on.
  Game->BlockKeys = 0;
  if (Text->Color) TextInput->TextCol->Copy(*Text->Color);
  // The field gets its own copy of the shadow, so later changes to the label's shadow do not reach
  // it; without a label shadow the field draws none.
  if (Text->Shadow) {
    TextInput->TextShadow = std::make_shared<TShadow>();
    TextInput->TextShadow->Copy(*Text->Shadow);
  } else {
    TextInput->TextShadow.reset();
  }
  // fixedWidth doubles as the field's DrawDots switch.
  TextInput->DrawDots = fixedWidth;
  TextInput->AllowNull = AllowNull;
  // Escape may abort the field only when there is a Cancel button to answer it.
  if (!Menu || !Menu->FindButton("Cancel")) TextInput->AllowEscToAbort = 0;
  // Space types a space instead of pressing OK.
  if (Menu)
    if (TButtonPtr ok = Menu->FindButton("OK")) ok->OKButtonUseSpace = 0;
  // Placed again now that the text label has its font, so the bottom placing sees the final size.
  MenuPosition();
  return 0;
}

int TDialogTextInput::Start() {
  TDialog::Start();
  // Set after the base Start, so from here the field takes the keys instead of the framework.
  Game->BlockKeys = 1;
  return 0;
}

int TDialogTextInput::CalcSize() {
  TDialog::CalcSize();
  if (!Background) {
    // A second Gap sits between the text and the buttons: caption 40, text 30, Gap 30, Border 20
    // and menu 30 give 40 + 30 + 60 + 40 + 30 = 200.
    const float textH = Text ? Text->CalcHeight() : 0.0f;
    h = int(Caption->CalcHeight() + textH + float(2 * Gap + 2 * Border) +
            float(Menu ? Menu->CalcHeight() : 0));
  }
  return 0;
}

int TDialogTextInput::SetLabelsXY() {
  TDialog::SetLabelsXY();
  if (!Text) return 0;
  // TextOX and TextOY both 0 select automatic placing, inside the box border plus TextBorder and
  // Gap below the caption (x 100 with the defaults gives 120); otherwise the values are absolute,
  // not added to x.
  if (TextOX == 0 && TextOY == 0) {
    Text->X = float(x + BoxBorderH + TextBorder);
    Text->Y = Caption->Y + Caption->H + float(Gap);
  } else {
    Text->X = float(TextOX);
    Text->Y = float(TextOY);
  }
  if (TextInput) {
    TextInput->X = int(Text->X);
    // TextYOffset moves only the field, not the label, so the dark box drawn from the label's Y
    // stays where it is.
    TextInput->Y = int(Text->Y + float(TextYOffset));
  }
  return 0;
}

int TDialogTextInput::MenuPosition() {
  PlaceMenuAtBottom();
  return 0;
}

int TDialogTextInput::OKClickTest() {
  TextInput->ForceDraw = 1;
  std::string& typed = TextInput->Text;
  // The first UTF-8 character is uppercased and joined to the rest of the text, which is changed
  // in place in the field.
  if (UppercaseFirstChar != 0 && !typed.empty())
    typed = platform::toUpper(platform::utf8Left(typed, 1)) + platform::utf8Mid(typed, 2);
  if (ErrorCheckFunc) {
    std::string message;
    // A refusal answers 0 and keeps the dialog open. With an error dialog the field keeps the keys
    // blocked and the error dialog does not re-enable Escape; Manage waits for it to close.
    if (ErrorCheckFunc(typed, message) == -1) {
      if (ErrorDialogFunc) DialogOK = ErrorDialogFunc(message);
      if (DialogOK) {
        DialogOK->ReenableEscapeKey = 0;
        Game->BlockKeys = 1;
      } else {
        // No error dialog to wait for: typing goes on at once.
        TextInput->Reset();
      }
      return 0;
    }
  }
  std::string trimmed = typed;
  // Only leading spaces are removed; an all-space text becomes empty because find_first_not_of
  // gives npos and erase removes everything.
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  // Empty text is refused without a message while AllowNull is 0, and the keys are blocked again
  // so typing goes on.
  if (AllowNull == 0 && trimmed.empty()) {
    Game->BlockKeys = 1;
    return 0;
  }
  return 1;
}

// No callback accepts at once. An answer above 0 is passed on as the go-ahead; 0 or below sets
// Active back to 1 and keeps the dialog open.
int TDialogTextInput::ProcessOKClickedFunc() {
  if (!OKClickedFunc) return 1;
  const int result = OKClickedFunc(*this);
  if (result > 0) return result;
  Active = 1;
  return 0;
}

int TDialogTextInput::OKClick() {
  ccFlushAll();
  return Close(1);
}

int TDialogTextInput::CancelClick() {
  TextInput->ForceDraw = 1;
  ccFlushAll();
  return Close(-1);
}

// Plays the OK button's click sound; Manage uses it when Escape cancels, since no button was
// pressed.
int TDialogTextInput::ClickSound() {
  if (Menu)
    if (TButtonPtr ok = Menu->FindButton("OK")) ok->PlayClick();
  return 0;
}

int TDialogTextInput::Manage() {
  if (Active == 0) return 0;
  // An OK-clicked screen takes over the tick; when its Logic answers 1 it is killed and the dialog
  // answers 1 at once, without going through Close.
  if (OKClickedScreen) {
    if (OKClickedScreen->Logic() == 1) {
      OKClickedScreen->Kill();
      if (Menu) Menu->ClearStates();
      return 1;
    }
    return 0;
  }
  // An OK-clicked dialog takes over the same way; any non-zero answer from it closes this dialog
  // through OKClick with 1.
  if (OKClickedDialog) {
    if (OKClickedDialog->Manage() != 0) {
      OKClickedDialog->Kill();
      OKClickedDialog.reset();
      if (Menu) Menu->ClearStates();
      return OKClick();
    }
    return 0;
  }
  // While the error dialog is open nothing else runs. Once it answers, it is killed, the menu
  // states cleared, and the field reset, and this tick goes on to normal handling.
  if (DialogOK) {
    if (DialogOK->Manage() == 0) return 0;
    DialogOK->Kill();
    DialogOK.reset();
    if (Menu) {
      Menu->ClearStates();
      Menu->ManageNoSound(0, 0);
    }
    TextInput->Reset();
  }
  ManageTransitions();
  // The close result is answered once the transitions report it; during the out-transition only
  // the buttons' fixed glow is updated.
  if (CloseResult != 0) return CloseResult;
  if (Transitioning == 2 && Menu) Menu->ManageFixedGlowOnly();
  if (Transitioning != 0) return 0;
  const TButtonPtr ok = Menu ? Menu->FindButton("OK") : nullptr;
  const TButtonPtr cancel = Menu ? Menu->FindButton("Cancel") : nullptr;
  // The field's 1 is treated as OK and its -1 as Cancel, each after the matching button's
  // SimulateClick; an OK refused by the test or the callback keeps the dialog open.
  const int typed = TextInput->Manage();
  if (typed == 1) {
    if (ok) ok->SimulateClick();
    if (OKClickTest() != 0 && ProcessOKClickedFunc() != 0) return OKClick();
    return 0;
  }
  if (typed == -1) {
    if (cancel) cancel->SimulateClick();
    return CancelClick();
  }
  if (!Menu) return 0;
  if (Disabled == 1) {
    Menu->ManageFixedGlowOnly();
  } else {
    Menu->Manage(0, 0);
  }
  // OKClickTest runs only when OK was clicked, and the field's Finish runs before the callback
  // sees the text.
  if (Menu->Clicked("OK") != 0 && OKClickTest() != 0) {
    TextInput->Finish();
    if (ProcessOKClickedFunc() != 0) return OKClick();
    return 0;
  }
  if (cancel) {
    const bool clicked = Menu->Clicked("Cancel") != 0;
    // Escape counts only while Cancel is active; a key cancel plays the OK click sound so it
    // sounds like a press.
    if (clicked || (cancel->Active != 0 && KeyHit(platform::KEY_ESCAPE) != 0)) {
      TextInput->Finish();
      if (!clicked) ClickSound();
      return CancelClick();
    }
  }
  return 0;
}

int TDialogTextInput::Draw() {
  // DrawDisabled 1 hides the dialog itself, but an OK-clicked screen or dialog below still draws.
  if (DrawDisabled != 1) {
    if (TDialog::Draw() == 0) return 0;
    if (DrawBox != 0 && BoxColor) {
      BoxColor->Apply();
      // The box spans the width less BoxBorderH each side and the label height plus BoxBorderV
      // above and below, at the slide offset: w 400 and label H 30 give a 380 by 40 box.
      platform::drawRect(float(x + BoxBorderH) + OffsetX,
                         Text->Y - float(BoxBorderV) + OffsetY, float(w - 2 * BoxBorderH),
                         Text->H + float(2 * BoxBorderV));
      BoxColor->Restore();
    }
    // The field takes the slide offset so it moves with the dialog.
    TextInput->OffsetX = OffsetX;
    TextInput->OffsetY = OffsetY;
    TextInput->Draw();
    if (DialogOK) {
      // The error dialog draws last, over this dialog, dimmed behind when DimWhenShowingDialogs is
      // set.
      if (DimWhenShowingDialogs != 0) ccDimScreen(0.5f);
      DialogOK->Draw();
    }
  }
  if (OKClickedScreen) OKClickedScreen->Draw();
  if (OKClickedDialog) OKClickedDialog->Draw();
  return 1;
}

int TDialogTextInput::Kill() {
  TDialog::Kill();
  if (Text) Text->Kill();
  BoxColor.reset();
  return 0;
}
