// The house style of the game's pop-up messages, questions and stand-alone
// image buttons, so that no screen sets fonts, colours, shadows or sounds of
// its own. Each dialog maker answers a dialog already started; the caller
// manages and draws it until it answers, then kills it.
#pragma once

#include <memory>
#include <string>

class TButton;
class TDialogOK;
class TDialogYesNo;

// White caption on the picture "input".
std::shared_ptr<TDialogOK> qcMakeDialogOK(const std::string& text);
// White caption on the picture "inputlong".
std::shared_ptr<TDialogOK> qcMakeLongDialogOK(const std::string& text);
// Red caption on the picture "inputlong".
std::shared_ptr<TDialogOK> qcErrorDialog(const std::string& text);
// "Yes" and "No" 50 px apart on "inputlong"; pending keys are dropped first,
// so the key that asked the question does not answer it.
std::shared_ptr<TDialogYesNo> qcMakeDialogYesNo(const std::string& text);
// A button from the menu picture folder with the bank sounds "buttonMO" and
// "buttonclick", centred across the screen with its top at y 400.
std::shared_ptr<TButton> qcMakeButton(const std::string& name, const std::string& moName,
                                      int frameWidth, int frameHeight, int frames);
