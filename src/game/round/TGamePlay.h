// The round controller of the play screen: it owns the board, the word being
// built, the hidden phrase, the play-screen boxes and the tutorial overlays
// of the running game, and moves the game through its seven states from
// building words to the victory, the statistics panel and the end of the
// game. Made anew for every game by the game screen.
#pragma once

#include <memory>
#include <string>

#include "game/boards/TFadeLetter.h"
#include "gfx/TObjectList.h"

class TButton;
class TCurrentWord;
class TEffectBox;
class TGuessBox;
class TLetterBox;
class TPhraseBox;
class TSaveData;
class TScoreBox;
class TSineCounter;
class TTutorial;
class TVictoryBox;

class TGamePlay {
 public:
  static constexpr int modeLarge = 0;  // the 7 x 7 board
  static constexpr int modeSmall = 1;  // the 4 x 4 board
  static constexpr int stateNormal = 0;          // building words
  static constexpr int stateGuessing = 1;        // the guess box is open
  static constexpr int stateVictory = 2;         // the board falls after a solved phrase
  static constexpr int stateTutorial = 3;        // a tutorial overlay is up
  static constexpr int stateVictoryBox = 4;      // the statistics panel is open
  static constexpr int stateGameOver = 5;        // high score and end-of-game menu
  static constexpr int stateVictoryMessage = 6;  // "victorymessage" spins, holds, fades
  static constexpr float VictoryMessageStage1Time = 420.0f;

  // The round's board, of the class currentMode names; none until Init.
  std::shared_ptr<TLetterBox> letterbox;
  std::shared_ptr<TCurrentWord> currentword;
  std::shared_ptr<TPhraseBox> phrasebox;
  std::shared_ptr<TGuessBox> guessbox;
  std::shared_ptr<TVictoryBox> victorybox;  // made anew for every panel
  std::shared_ptr<TEffectBox> effectBox;    // made anew for every round
  std::shared_ptr<TScoreBox> scorebox;
  std::shared_ptr<TTutorial> Tutorial0;
  std::shared_ptr<TTutorial> Tutorial1;
  std::shared_ptr<TTutorial> Tutorial2;
  std::shared_ptr<TTutorial> Tutorial3;
  std::shared_ptr<TTutorial> Tutorial4;
  std::shared_ptr<TTutorial> Tutorial5;
  int state = stateNormal;
  int currentMode = modeLarge;  // set by the game screen before Init
  std::shared_ptr<TButton> btnShuffle;
  std::shared_ptr<TButton> btnGetHint;
  float gameOverTimer = 0.0f;  // ticks to the high-score step
  float victoryMessageCounter = 0.0f;
  int victoryMessageStage = 0;  // 0 idle, 1 spin-in, 2 hold, 3 fade-out
  // Pulse of the green arrows at the Guess button; none while none show.
  std::shared_ptr<TSineCounter> GreenArrowCounter;
  // 0 on one board size; else a counter whose parity picks the next board.
  int isModeMixed = 0;
  int ShowTriesLeftMessage = 0;
  float goodMatchCounter = 0.0f;  // above 0 while "goodmatch" shows
  int goodMatchMessageStage = 0;  // 0 starting, 1 spin-in, 2 hold, 3 fade-out
  int previousMusicVolume = 0;    // the music volume before the victory
  // Re-dealt board cells being cross-faded in; leave while walked.
  TObjectList<TFadeLetter> lettersToFade;
  int checkIfCorrectPhrase = 0;  // one phrase check at the end of the tick
  int enableGameLogic = 1;  // 0: in stateTutorial the play stands still
  // The board's running fly-in came from the shuffle button.
  int playerClickedShuffleButton = 0;
  int fakemx = 300;
  int fakemy = 300;

  // The word, the phrase box, the guess box and the score box.
  TGamePlay();
  virtual ~TGamePlay() = default;

  // A new game (StartNewGame 1) or the saved one continued.
  virtual int Init();
  // Saves the player, adds the phrase bonus and starts the victory sequence.
  virtual int InitVictoryMode();
  // 20.
  virtual int GetNumberOfStartingTries();
  // One tick, after the in-game overlay's.
  virtual int Logic();
  virtual int DoLetterFading();
  virtual int DoGetHint();
  virtual int LogicGoodMatchMessage();
  virtual int ShowVictoryMessage();
  virtual int LogicTutorial();
  virtual int LogicGameOver();
  // The high-score message closed: the end-of-game menu.
  virtual int PlayerPressedOKInput();
  // The tries ran out while guessing.
  virtual int GameOver();
  virtual int LogicVictory();
  virtual int CorrectPhraseGuessed();
  virtual int StartVictoryBox();
  virtual int ProcessGUIFade();
  virtual int Draw();
  virtual int DrawTutorial();
  virtual int DrawGoodMatchMessage();
  virtual int DrawGreenArrows();
  virtual int DrawGameOver();
  virtual int DrawFadedScreen();
  virtual int EscapePressed();
  virtual int EnterPressed();
  // Always 0: the game's end comes through the flags of states.
  virtual int IsFinished();
  virtual int Shuffle();
  virtual int StartGuessing();
  // The green arrows: the last try is for a guess.
  virtual int NoMoreTriesLeft();
  // 0 from the victory on, its message included (the victory and the game's
  // end save the player themselves), 1 otherwise.
  virtual int AllowSave();
  // Leaving the game (back to the title, or the program's end) keeps what
  // the player has scored, just before the save on the way out. In play,
  // the flights in the air (standing still under the menu, the guess box, a
  // tutorial page or the leave question) land at once, so the save keeps the
  // word the player paid a try for. From the victory on, the round ends as
  // its panel's button would end it: the points banked and the next round
  // dealt, which the save then keeps, or the game ended with its score
  // offered to the high-score table and the end-of-game save.
  virtual int SettleForLeaving();

 private:
  int highScoreStepDone = 0;  // the game's end has had its high-score step

  // The solved round's statistics panel, once the board has fallen away.
  void OpenSolvedPanel();
  // The game's end: the score into the high-score table when it places,
  // then the forced save that leaves no game to continue. With dialogs, the
  // place is told and the end-of-game menu follows.
  void RecordGameEnd(bool dialogs);

  // Normal, tutorial or guessing play: only then may a victory start.
  bool InPlay() const;
  // The board, word, phrase, score and flights, the arrows, the messages,
  // the cross-fades and the music's climb back.
  void RunGameLogic();
  // The shuffle button: a try for a fresh board, refused at the last try.
  void ShuffleButtonClicked();
  // The six overlays made, and set up for the switches that are on.
  void SetupTutorials();
  // Overlay k (0..5) and its switch.
  std::shared_ptr<TTutorial>& TutorialAt(int k);
  static int& TutorialSwitch(int k);
  // The spinning "victorymessage" or "goodmatch" picture of a stage.
  static void DrawSpinningMessage(const std::string& name, float counter, int stage);
};

using TGamePlayPtr = std::shared_ptr<TGamePlay>;

// The running game; none on the title and menu screens.
extern std::shared_ptr<TGamePlay> gameplay;
// 1: the game screen's next start begins a new game; 0: it continues the
// player's saved game.
extern int StartNewGame;
// Rounds of the chosen game: 5, 10 or 20; 0 until a phrase is missed.
extern int NumRounds;
// A wrong or skipped guess in this round.
extern int phraseWasWrong;
// The play screen's alpha, 1 when nothing dims it; only the round
// controller's ProcessGUIFade moves it.
extern float ScreenFadeCounter;
// 1 while the play screen is dimmed for the statistics panel or the game's end.
extern int DrawScreenFaded;

// The current player's record of the game (tries, round, statistics); none
// while there is no player.
TSaveData* PlayerSaveData();
