/*
 * Holds a guess of the current phrase as one cell per character and drives typing, erasing and
 * checking it. Init fills in blanks and the letters the phrase box already counts as used, then
 * sets the cursor on the first empty cell. Each Logic tick takes at most one key, then the OK and
 * Cancel buttons, and Skip only when the rounds are limited. Submit either starts victory mode or
 * costs a try and shows "Invalid Phrase" for a while. Running out of tries, or skipping, records a
 * failed phrase and clears the current word.
 */
#include "game/boxes/TGuessBox.h"

#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TSoundBank.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TState.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "profiles/TSaveData.h"
#include "publisher/qcDialogs.h"
#include "publisher/qcHelpers.h"
#include "publisher/qcText.h"
#include "util/Globals.h"

namespace {

// At 32 a blank lies outside 0..26, so Draw passes it over and SkipFilledCells treats it as
// filled.
constexpr int kSpace = 32;  // a blank's cell
constexpr int kCellPitch = 17;
// MarkerCounter counts down from here. The mark shows while the counter is above 0 and is hidden
// from 0 down to -15, and then the count restarts.
constexpr float kMarkerShown = 15.0f;
// The message lasts 500 ticks and fades out over the last 100.
constexpr float kInvalidPhraseTicks = 500.0f;

// Without a phrase box every caller sees an empty phrase, so Init makes no cells and
// CheckIfCorrect can only match an empty guess.
const std::string& Phrase() {
  static const std::string none;
  return gameplay && gameplay->phrasebox ? gameplay->phrasebox->phrase : none;
}

// 1 when the letter (1..26) shows in the phrase already.
int IsUsed(int letter) {
  if (letter < 1 || !gameplay || !gameplay->phrasebox) return 0;
  // Letters 1..26 index usedLetters from 0; 0 and anything below are never used.
  return gameplay->phrasebox->usedLetters[size_t(letter - 1)] > 0 ? 1 : 0;
}

std::shared_ptr<TButton> MakeButton(const std::string& name, int x, int y, bool fromRight) {
  // With fromRight, x is the button's right edge: OK ends 15 pixels left of the centre and Cancel
  // starts 15 to its right.
  std::shared_ptr<TButton> button = qcMakeButton(name, name + "MO", 0, 0, 1);
  button->x = float(fromRight ? x - button->w : x);
  button->y = float(y);
  return button;
}

void ManageButton(const std::shared_ptr<TButton>& button) {
  if (button) button->Manage();
}

bool WasClicked(const std::shared_ptr<TButton>& button) {
  return button && button->Clicked != 0;
}

}  // namespace

TGuessBox::TGuessBox() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int TGuessBox::Init() {
  Solved = 0;
  currentChar = 0;
  MarkerCounter = kMarkerShown;
  // The buttons are made once, placed from posx and posy as they stand at the first Init; later
  // Inits reuse them.
  if (!btnOK) {
    btnOK = MakeButton("guessok", posx - 15, posy + 26, true);
    btnCancel = MakeButton("cancelsmall", posx + 15, posy + 26, false);
    btnSkip = MakeButton("skip", posx + 214, posy + 26, false);
  }
  const std::string& phrase = Phrase();
  phraselength = int(phrase.size());
  // Every cell starts at 0, so letters not yet uncovered stay empty for the player to type.
  currentGuessedPhrase.assign(size_t(phraselength), 0);
  for (int i = 0; i < phraselength; ++i) {
    const char c = phrase[size_t(i)];
    if (c == ' ') {
      currentGuessedPhrase[size_t(i)] = kSpace;
    } else if (IsUsed(PhraseLetterNumber(c)) != 0) {
      currentGuessedPhrase[size_t(i)] = PhraseLetterNumber(c);
    }
  }
  // When the whole phrase is already uncovered, the cursor ends at phraselength and no key fills
  // anything.
  SkipFilledCells();
  invalidPhraseCounter = 0.0f;
  FlushKeys();
  return 0;
}

int TGuessBox::Logic() {
  CheckKeyboardEntry();
  ManageButton(btnOK);
  if (WasClicked(btnOK)) Submit();
  ManageButton(btnCancel);
  if (WasClicked(btnCancel)) {
    if (gameplay) gameplay->state = TGamePlay::stateNormal;
    if (states) states->hasJustMadeSelection = 1;
  }
  // Skip is managed, and drawn, only when the game has a set number of rounds.
  if (NumRounds > 0) {
    ManageButton(btnSkip);
    if (WasClicked(btnSkip)) GiveUp();
  }
  if (invalidPhraseCounter > 0.0f) invalidPhraseCounter -= Delta;
  return 0;
}

int TGuessBox::Draw() {
  if (imagesGameplay) {
    if (TGameImagePtr back = imagesGameplay->Find("guessback"); back && back->image)
      platform::drawImage(*back->image, float(posx), float(posy), 0);
  }
  if (invalidPhraseCounter > 0.0f) {
    // In the last 100 ticks the alpha follows the counter, for example 0.5 at 50.
    if (invalidPhraseCounter < 100.0f) platform::setAlpha(invalidPhraseCounter / 100.0f);
    DrawHeading(GameTextString("Invalid Phrase"));
    platform::setAlpha(1.0f);
  } else {
    DrawHeading(GameTextString("Enter Phrase Field"));
  }
  // The loop is bounded by both phraselength and the cell count.
  for (int i = 0; i < phraselength && size_t(i) < currentGuessedPhrase.size(); ++i) {
    const int cell = currentGuessedPhrase[size_t(i)];
    if (cell < 0 || cell > 26) continue;  // a blank draws nothing
    const platform::ImagePtr& picture = imgGuess[size_t(cell)];
    if (picture) platform::drawImage(*picture, float(CellX(i)), float(posy + 1), 0);
  }
  DrawMarker();
  if (btnOK) btnOK->Draw();
  if (btnCancel) btnCancel->Draw();
  if (NumRounds > 0 && btnSkip) btnSkip->Draw();
  return 0;
}

int TGuessBox::DrawMarker() {
  // With the cursor past the last cell there is no mark to draw.
  if (currentChar >= phraselength) return 0;
  if (MarkerCounter > 0.0f) {
    const float cx = float(CellX(currentChar));
    platform::drawLine(cx - 8.0f, float(posy + 6), cx + 4.0f, float(posy + 6), true);
  } else if (MarkerCounter < -kMarkerShown) {
    MarkerCounter = kMarkerShown;
  }
  MarkerCounter -= Delta;
  return 0;
}

int TGuessBox::EnterLetter(int code) {
  // Only a..z go in, and only while the cursor is on a cell.
  if (code < 'a' || code > 'z' || currentChar < 0 || currentChar >= phraselength) return 0;
  // 'a' becomes 1 and 'z' becomes 26, which are the values Init and CheckIfCorrect use.
  currentGuessedPhrase[size_t(currentChar)] = code - 'a' + 1;
  SkipFilledCells();
  MarkerCounter = kMarkerShown;
  return 0;
}

int TGuessBox::Submit() {
  // CheckIfCorrect only ever sets Solved to 1; Init is what clears it.
  CheckIfCorrect();
  if (Solved != 0) {
    if (gameplay) gameplay->InitVictoryMode();
    return 1;
  }
  PlayPooledSound("guesswrong");
  TSaveData* record = PlayerSaveData();
  // Each wrong guess costs one try; at fewer than 1, the phrase counts as failed and the current
  // word is cleared.
  if (record) --record->triesLeft;
  invalidPhraseCounter = kInvalidPhraseTicks;
  if (record && record->triesLeft < 1) {
    ++record->numPhrasesFailed;
    ClearCurrentWord();
  }
  phraseWasWrong = 1;
  return 0;
}

int TGuessBox::CheckIfCorrect() {
  const std::string& phrase = Phrase();
  // A length mismatch fails at once. Blanks are skipped, and any other character with no letter
  // number fails the guess.
  if (phrase.size() != currentGuessedPhrase.size()) return 0;
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] == ' ') continue;
    const int letter = PhraseLetterNumber(phrase[i]);
    if (letter == 0 || currentGuessedPhrase[i] != letter) return 0;
  }
  Solved = 1;
  return 0;
}

int TGuessBox::CheckKeyboardEntry() {
  int c = GetChar();
  if (c == platform::KEY_BACKSPACE) {
    EraseLastTyped();
    return 0;
  }
  if (currentChar >= phraselength) return 0;
  // A banned character is turned into 0 before the alphanumeric check.
  if (c > 0 && c < 256 && BannedChars.find(char(c)) != std::string::npos) c = 0;
  if (qcIsAlphaNum(c) == 0) return 0;
  // Capitals fold down by 32, so 'A' (65) becomes 'a' (97). A digit such as '0' (48) becomes 80,
  // falls outside a..z and is dropped.
  if (c < 'a') c += 32;
  if (c >= 'a' && c <= 'z') EnterLetter(c);
  return 0;
}

void TGuessBox::SkipFilledCells() {
  while (currentChar < phraselength && currentGuessedPhrase[size_t(currentChar)] > 0)
    ++currentChar;
}

bool TGuessBox::IsFixedCell(int i) const {
  const std::string& phrase = Phrase();
  if (i < 0 || size_t(i) >= phrase.size()) return false;
  // Blanks are passed over like the letters that were filled in for the
  // player: a backspace never turns a blank into a cell to type in.
  if (currentGuessedPhrase[size_t(i)] == kSpace) return true;
  const int letter = PhraseLetterNumber(phrase[size_t(i)]);
  // A typed letter that is correct and also already used counts as fixed too, since the cell alone
  // cannot tell it from one filled in by Init.
  return letter != 0 && currentGuessedPhrase[size_t(i)] == letter && IsUsed(letter) != 0;
}

void TGuessBox::EraseLastTyped() {
  // From the end the cursor steps back one cell; elsewhere it steps back one, and one more past a
  // blank. Fixed cells are stepped over until a cell is emptied or cell 0 is reached. For "ab cd"
  // with the cursor on 'c' (3), it steps to the blank (2) and then to 'b' (1), which is emptied
  // unless fixed.
  while (currentChar > 0 && currentChar <= phraselength) {
    if (currentChar == phraselength) {
      --currentChar;
    } else {
      --currentChar;
      if (currentChar != 0 && currentGuessedPhrase[size_t(currentChar)] == kSpace) --currentChar;
    }
    if (IsFixedCell(currentChar)) continue;
    currentGuessedPhrase[size_t(currentChar)] = 0;
    MarkerCounter = kMarkerShown;
    break;
  }
  // If a cell was emptied, the cursor stays on it. If every earlier cell was fixed, the cursor
  // moves forward again from 0 to the first empty cell.
  SkipFilledCells();
}

void TGuessBox::GiveUp() {
  Solved = 0;
  TSaveData* record = PlayerSaveData();
  if (record) {
    // Skipping spends every remaining try at once.
    record->triesLeft = 0;
    ++record->numPhrasesFailed;
  }
  if (states) states->hasJustMadeSelection = 1;
  phraseWasWrong = 1;
  ClearCurrentWord();
}

void TGuessBox::ClearCurrentWord() {
  if (gameplay && gameplay->currentword) gameplay->currentword->word.clear();
}

// Cells are centred on posx: with 10 cells and posx 400, cell 0 sits at 315 and cell 9 at 468.
int TGuessBox::CellX(int i) const { return posx - kCellPitch * (phraselength / 2) + kCellPitch * i; }

void TGuessBox::DrawHeading(const std::string& text) const {
  qcDrawBitmapText(text, float(ScreenWidth / 2), float(posy - 50), BitMapFont25, 1, 0, 1, 0);
}
