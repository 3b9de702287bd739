// The word being built on the board, shown in the word box above it: letters
// come from the board, the word is checked against the dictionary a tick
// later, and a valid word can be submitted.
#pragma once

#include <memory>
#include <string>

class TButton;

class TCurrentWord {
 public:
  static constexpr int stateInsertLetter = 1;  // a letter waits, or the check does
  static constexpr int stateNormal = 2;        // settled and checked

  std::string word;  // lower case; a picked "q" stands as "qu"
  int newletter = -1;  // the letter (1..26) waiting to be appended; -1 none
  int posx = 222;  // the word box's reference point
  int posy = 119;
  int buttonx = posx + 292;  // centre of the submit button
  int buttony = posy + 17;
  int state = stateNormal;
  std::shared_ptr<TButton> btnSubmit;  // made by the round controller's Init
  int isValidWord = 0;  // the last dictionary check found word

  virtual ~TCurrentWord() = default;

  // Appends a waiting letter, checks the word, manages the submit button.
  virtual int Logic();
  virtual int LogicInsertLetter();
  // Hands the word's first letter to the phrase box and new letters to the
  // board; refused (green arrows) with one try left.
  virtual int Submit();
  virtual int Draw();
  // Queues letter n (1..26).
  virtual int EnterLetter(int n);
  virtual int ClearWord();
};

using TCurrentWordPtr = std::shared_ptr<TCurrentWord>;
