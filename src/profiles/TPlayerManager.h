// The framework's player chooser: a dialog listing the players (one per
// ".dat" file in the profile folder) with OK, Create, Delete and Cancel, and
// the error box, delete question and name prompt it opens over itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/TDialog.h"

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;
class TProfile;

class TPlayerManager : public TDialog {
 public:
  int Limit = 10;  // most players; 0 or less: no limit
  int ButtonGap = 10;
  int BoxBorderH = 20;
  int BoxBorderV = 20;
  int BoxXTweak = 0;
  int BoxY = 0;  // when not 0, the list's y
  int DimWhenActive = 0;
  int DimWhenShowingDialogs = 0;
  int DimWhenShowingEnterNamePrompt = 0;
  int UpperFirstChar = 1;
  std::string ExtraBannedChars;
  std::shared_ptr<TGameImage> FrontFrame;  // drawn over the list
  int FrontFrameX = 0;
  int FrontFrameY = 0;
  std::shared_ptr<TGameImage> Header;  // drawn after FrontFrame
  int HeaderX = 0;
  int HeaderY = 0;
  std::shared_ptr<TListBox> ListBox;  // the players
  int LineHeightAddition = 0;
  std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
  std::shared_ptr<TDialogOK> DialogOK;
  std::function<std::shared_ptr<TDialogYesNo>(const std::string& message)> DialogYesNoFunc;
  std::shared_ptr<TDialogYesNo> DialogYesNo;
  std::function<std::shared_ptr<TDialogTextInput>(int cancel)> EnterNamePromptFunc;
  std::shared_ptr<TDialogTextInput> EnterName;
  std::function<int(const std::string& name)> CreateProfileFunc;
  int DrawDisabled = 0;  // 1: Draw shows only the open sub-dialogs
  int AutoAcceptAfterCreate = 1;
  // Called with a player's name before the player's file is deleted.
  std::function<int(const std::string& name)> DeleteProfileUserFunction;
  std::string MessageCannotCreate = "You cannot create any more players!";
  std::string MessageCannotDelete = "The list must contain at least one player!";
  std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

  int Start() override;
  int CalcSize() override;
  int MenuPosition() override;
  // Once a tick while the chooser exists.
  int Manage() override;
  int Draw() override;
  int Kill() override;

  // Not yet started; the list is filled.
  static std::shared_ptr<TPlayerManager> Create(const std::string& caption,
                                                platform::ImagePtr background, int width,
                                                int px, int py, int limit,
                                                const std::string& buttonStem);
  // Opens the name prompt: 1, or 0 when the limit refuses it.
  virtual int CreateProfile();
  virtual int BoxSize();
  virtual int MenuCreate(int gap, const std::string& buttonStem);
  virtual int FillList();
  virtual int HighlightCurrentPlayer();
  virtual int DeleteProfile();
  // Opens the error box (last player) or the delete question.
  virtual int DeleteProfileCheck();
  // 1 when a player was accepted, 0 with no row selected.
  virtual int OKClick();
  virtual int CancelClick();
  virtual int ClickSound();

 protected:
  // Create's steps up to the list: the dialog base, the list box, the button
  // row and the limit.
  void Setup(const std::string& caption, platform::ImagePtr background, int width, int limit,
             const std::string& buttonStem);
  // The players listed now.
  int PlayerCount() const;
  // The list box grown to hold every row it shows, within the dialog.
  void HoldShownRows();
  // FillList, with the box following the number of players while open.
  void RefillList();
  // Kills a sub-dialog that has answered and refreshes the button row; the
  // caller empties its field.
  void EndSubDialog(TDialog& dialog);
  // The name typed into the prompt (first character upper-cased when
  // UpperFirstChar is set) made a player, and the list refilled.
  void CreateEnteredPlayer();
  // The list box's tick, then a double click (with the click sound) or the
  // OK button accepts: true with OKClick's answer in `answer` when either
  // acted.
  bool AcceptFromList(int& answer);
  // OKClick's and CancelClick's work on the profile they make current.
  int AcceptSelectedPlayer(TProfile* profile);
  int LeaveKeepingAListedPlayer(TProfile* profile);
  // The error box, or the built-in blocking box without ErrorDialogFunc.
  void ShowMessage(const std::string& message);
};
