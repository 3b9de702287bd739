// The panel in which the player types a guess of the whole phrase, with OK,
// Cancel and Skip; the letters already uncovered are filled in.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TButton;

class TGuessBox {
 public:
  int posx = 0;  // the panel's centre
  int posy = 0;
  // One cell per phrase character: 0 empty, 1..26 a..z, 32 a blank.
  std::vector<int> currentGuessedPhrase;
  int currentChar = 0;  // the cell the next letter fills
  int phraselength = 0;
  std::shared_ptr<TButton> btnOK;
  std::shared_ptr<TButton> btnCancel;
  std::shared_ptr<TButton> btnSkip;  // gives the phrase up
  std::string BannedChars;  // characters the keyboard entry refuses
  int Solved = 0;  // 1 once a guess matched
  float MarkerCounter = 0.0f;  // blink of the cursor mark
  float invalidPhraseCounter = 0.0f;  // ticks left of "Invalid Phrase"

  TGuessBox();
  virtual ~TGuessBox() = default;

  // Opens the box for the current phrase.
  virtual int Init();
  virtual int Logic();
  virtual int Draw();
  virtual int DrawMarker();
  // Letter code a..z into the cursor's cell; the cursor moves on.
  virtual int EnterLetter(int code);
  // Checks the guess and acts on it; Solved.
  virtual int Submit();
  // Solved = 1 when the cells spell the phrase.
  virtual int CheckIfCorrect();
  // At most one typed character a tick.
  virtual int CheckKeyboardEntry();

 private:
  // The cursor past filled cells to the next empty one (or phraselength).
  void SkipFilledCells();
  // A blank, or a letter filled in because it shows in the phrase.
  bool IsFixedCell(int i) const;
  // Backspace: empties the nearest typed cell before the cursor.
  void EraseLastTyped();
  // Skip: the phrase is given up and the tries run out.
  void GiveUp();
  void ClearCurrentWord();
  int CellX(int i) const;
  void DrawHeading(const std::string& text) const;
};

using TGuessBoxPtr = std::shared_ptr<TGuessBox>;
