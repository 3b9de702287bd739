// The dialog that asks for one line of text: a prompt, a dark box in which a
// text field takes the typed characters, an "OK" button and an optional
// "Cancel". A check callback may refuse the text with a message shown in an
// error dialog; a further callback runs once the text is accepted.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/TDialog.h"

class TDialogOK;
class TScreen;
class TTextInput;

class TDialogTextInput : public TDialog {
 public:
  std::shared_ptr<TLabel> Text;  // font style, colour, shadow and place of the input
  int CharWidth = 0;
  int Gap = 30;
  std::shared_ptr<TColor> BoxColor;
  int DrawBox = 1;
  int BoxBorderH = 10;
  int BoxBorderV = 5;
  int TextBorder = 10;
  std::shared_ptr<TTextInput> TextInput;
  int TextYOffset = 0;
  int AllowNull = 0;
  // -1 refuses the text and writes the message.
  std::function<int(const std::string& text, std::string& message)> ErrorCheckFunc;
  // Builds and starts the error dialog for a refused text.
  std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
  std::shared_ptr<TDialogOK> DialogOK;
  int TextOX = 0;
  int TextOY = 0;
  // Runs once the text is accepted; an answer above 0 lets the dialog close.
  std::function<int(TDialogTextInput&)> OKClickedFunc;
  std::shared_ptr<TScreen> OKClickedScreen;
  std::shared_ptr<TDialog> OKClickedDialog;
  int DrawDisabled = 0;
  int UppercaseFirstChar = 1;
  int DimWhenShowingDialogs = 0;

  TDialogTextInput();
  ~TDialogTextInput() override;

  int Start() override;
  int CalcSize() override;
  int SetLabelsXY() override;
  int MenuPosition() override;
  int Manage() override;
  int Draw() override;
  int Kill() override;

  static std::shared_ptr<TDialogTextInput> Create(const std::string& caption,
                                                  const std::string& text,
                                                  int lengthLimit,
                                                  platform::ImagePtr background,
                                                  int width, int px, int py,
                                                  int pixelWidthLimit);
  // Runs after MenuCreate (it reads the menu's buttons).
  virtual int SetupText(std::shared_ptr<platform::ImageFont> imageFont,
                        std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                        int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont);
  virtual int MenuCreate(int withCancel, int gap);
  virtual int ProcessOKClickedFunc();
  // 1 accepts the text, 0 refuses it.
  virtual int OKClickTest();
  virtual int OKClick();
  virtual int CancelClick();
  virtual int ClickSound();
};

using TDialogTextInputPtr = std::shared_ptr<TDialogTextInput>;
