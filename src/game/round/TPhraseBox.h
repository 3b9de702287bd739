// The round's hidden phrase at the top of the play screen: its choice from an
// enabled category, the letters used, the letters sent in by submitted words,
// the completion check, the glow wave over its tiles, the row of 26 used
// letters and the Guess button.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TButton;
class TGlow;

class TPhraseBox {
 public:
  static constexpr int stateBuild = 0;   // appearing
  static constexpr int stateNormal = 1;  // in play
  static constexpr int pletterwidth = 17;     // pitch of the phrase tiles
  static constexpr int usedletterwidth = 17;  // pitch of the used-letter row
  // Ticks on the wave clock before the glow wave reaches the first tile, and
  // between one tile and the next.
  static constexpr int lightWait = 3000;
  static constexpr int lightSeparator = 15;

  int posx = 0;  // the box's centre line
  int posy = 10;  // its top
  std::string phrase;  // lower case, blanks included
  std::string phrasecategory;
  std::string quote;  // line breaks as CR LF
  // The quote with ";" for line breaks, as the player file keeps it.
  std::string quoteWithSemiColons;
  // The letter (1..26) of the used-letter cell under the pointer, -1 none.
  int currentHighlightedUsedLetter = -1;
  std::array<int, 26> usedLetters{};  // a..z: 1 once shown or tried
  std::shared_ptr<TButton> btnGuess;  // made by the round controller's Init
  int buttonx = 0;  // centre of the Guess button
  int buttony = 0;
  int state = stateBuild;
  float buildCounter = 0.0f;
  float progress = 0.0f;  // of the build, 0..1
  int hasCompletedPhrase = 0;
  int numQuoteLines = 0;  // the quote's line breaks
  int phrasenumber = 0;    // a fixed phrase (from 1); 0 random
  int categorynumber = 0;  // a fixed category (from 1); 0 random
  // One glow per phrase character; Clear empties it, the wave refills it.
  std::vector<std::shared_ptr<TGlow>> letterLights;
  float lightCounter = 500.0f;  // the glow wave's clock
  int countHits = 0;  // tiles the last submitted letter will uncover

  TPhraseBox();
  virtual ~TPhraseBox() = default;

  // Used letters and the glow wave back to a new round's start.
  virtual int Clear();
  virtual int Logic();
  // One step of the glow wave (also every tick of the statistics panel).
  virtual int VictoryLogic();
  virtual int LogicBuild();
  virtual int GuessPhrase();
  virtual int CheckIfMouseIsAboveAUsedLetter();
  virtual int Draw();
  virtual int DrawBuild();
  virtual int DrawUsedLetters();
  virtual int DrawPhrase();
  // Every letter shown, for the statistics panel.
  virtual int DrawCompletePhrase();
  virtual int DrawQuote();
  // Chooses the round's phrase; 1 when one was chosen.
  virtual int ReadNewPhrase(int flag);
  // Replaces a phrase already played; records the chosen one.
  virtual int CheckPreviousPhrases();
  // The first letter (a character code) of a submitted word: flights, a try.
  virtual int SubmitLetter(int code);
  // Marks letter n (0..25) used; other values are ignored.
  virtual int RevealLetter(int n);
  // Starts the victory once every letter shows.
  virtual int CheckIfPhraseIsCorrect();

 private:
  // The played-phrase list keeps this many, dropping the oldest.
  static constexpr size_t MAX_PREVIOUS_PHRASES = 250;

  // A phrase of the file: category and phrase from 0; playedAt is its place
  // in the player's played list (0 oldest), -1 when not played.
  struct Choice {
    int category = -1;
    int phrase = -1;
    int playedAt = -1;
  };
  // The phrase a fresh draw takes: the rules are relaxed in order until one
  // fits, so only a file without any phrase gives no choice (category -1).
  Choice ChoosePhrase(int flag) const;
  // The tile picture i of the phrase, then its glow while the wave is on it.
  void DrawTile(int i, const platform::ImagePtr& picture) const;
};

using TPhraseBoxPtr = std::shared_ptr<TPhraseBox>;
