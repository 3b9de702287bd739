#include <filesystem>

#include "RoundFixture.h"
#include "core/GameFixture.h"
#include "core/TSoundBank.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TPhraseCategory.h"
#include "game/round/TWordList.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TState.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/RunningGame.h"
#include "publisher/QVMouse.h"
#include "startup/ConfigFile.h"
#include "gfx/GameArt.h"
#include "startup/Particles.h"
#include "util/TIniFile.h"

// Letters come out in 1..26: cell (1, 0) gets 8 and cell (3, 5) gets (21 + 5) % 26 + 1 = 1. Each
// cell is a new letter object, so earlier selections or stars are gone.
void SpyLargeBoard::Deal() {
  letters.Create(width, height);
  letters.ForEach([](int c, int r, TLetterPtr& cell) {
    cell = std::make_shared<TLetter>();
    cell->letter = (c * 7 + r) % 26 + 1;
  });
}

// A right guess calls InitVictoryMode on the global controller before returning, so the victory
// begins inside Submit, as the round expects.
int SpyGuessBox::Submit() {
  ++submits;
  Solved = guessIsRight;
  if (Solved != 0) gameplay->InitVictoryMode();
  return Solved;
}

namespace {

// A bank holding a small picture under each name.
std::shared_ptr<TImageBank> BankOf(std::initializer_list<const char*> names) {
  // Keys are upper-cased names and each picture is an 8 x 8 image, enough for lookups and draws
  // without real art.
  auto bank = std::make_shared<TImageBank>();
  for (const char* name : names)
    bank->Insert(platform::toUpper(name),
                 TGameImage::CreateFromImage(platform::Image::create(8, 8), name, 1));
  return bank;
}

// SetUp passes 0 so no tutorial interrupts a round, and TearDown passes 1.
void SetTutorialSwitches(int value) {
  showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = showtutorial5 =
      value;
}

// The round's globals as the program starts them.
void ResetRoundGlobals() {
  // Called from both SetUp and TearDown, so a test starts from these values even if the previous
  // one changed them.
  HighscoreList = nullptr;
  VictoryParticles = nullptr;
  StartNewGame = 1;
  NumRounds = 0;
  ScreenFadeCounter = 1.0f;
  DrawScreenFaded = 0;
  phraseWasWrong = 0;
  OverrideSaveShit = 0;
}

}  // namespace

void RoundTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(HeadlessGameTest::SetUp());
  // A fixed seed makes the controller's random picks and shuffles repeat from run to run.
  platform::seedRnd(20240611);
  SetTutorialSwitches(0);
  ConfigIni = std::make_shared<TIniFile>();
  ConfigIni->FileName = dir.path() + "config";
  states = std::make_shared<TState>();
  gameGUI = std::make_shared<TGameGUI>();
  kmouse = std::make_shared<QVMouse>();
  sounds = nullptr;
  // The dialogs' button sounds.
  Game->SoundPath = dir.path() + "sound/";
  // The dialogs load these sounds by file, so they must exist under the game's sound path.
  for (const char* name : {"buttonMO", "buttonclick", "buttonmo"})
    writeFile(std::string("sound/") + name + ".wav", testsupport::WavBytes());
  images = BankOf({"arrowrightgreen", "arrowleftgreen", "inputlong"});
  imagesGameplay =
      BankOf({"topbox", "victorymessage", "goodmatch", "wordbox", "submitdisabled", "victorytop"});
  wordlist = std::make_shared<TWordList>();
  // Init returns 1 on success; the six words are all the round's dictionary.
  ASSERT_EQ(wordlist->Init(writeFile("words", "at\ncat\ndog\nquit\nquits\ntea\n")), 1);
  SetPhrases({{"Animals", {"Big Cat", "Sea Lion"}},
              {"Food", {"Apple Pie", "Hot Tea"}},
              {"Places", {"Old Town", "Deep Sea"}}});
  CategoriesEnabled.fill(1);
  currentProfile = QVProfile::Create("Tester");
  currentProfile->savedata->previousPhrases = std::make_shared<std::vector<std::string>>();
  currentProfile->savedata->triesLeft = 20;
  currentProfile->savedata->currentRound = 1;
  // Each save is counted and the OverrideSaveShit value at that moment is recorded; returning 1
  // reports the save as done.
  currentProfile->SaveFunction = [this] {
    ++profileSaves;
    overrideAtSave.push_back(OverrideSaveShit);
    return 1;
  };
  ResetRoundGlobals();
  Game->MusicVolume = 40;
  gameplay = std::make_shared<TGamePlay>();
}

void RoundTest::TearDown() {
  // The controller goes first and the running-game link is cleared before the profile and the
  // banks it may still use are released.
  gameplay = nullptr;
  RunningGame = TRunningGame{};
  currentProfile = nullptr;
  ResetRoundGlobals();
  states = nullptr;
  gameGUI = nullptr;
  kmouse = nullptr;
  images = nullptr;
  imagesGameplay = nullptr;
  wordlist = nullptr;
  ConfigIni = nullptr;
  phrases.clear();
  CategoriesEnabled.fill(0);
  SetTutorialSwitches(1);
  HeadlessGameTest::TearDown();
}

void RoundTest::SetPhrases(const std::vector<Category>& categories) {
  phrases.clear();
  for (const auto& [name, list] : categories) {
    auto category = std::make_shared<TPhraseCategory>();
    category->name = name;
    for (const std::string& phrase : list) {
      category->phrases.push_back(phrase);
      // Each phrase gets a quote and a line count of "0", keeping the three lists the same length.
      category->quotes.push_back("A quote of " + phrase);
      category->lines.push_back("0");
    }
    phrases.push_back(category);
  }
}

// Both return references into the profile's record, so a test can read or set them in place.
std::vector<std::string>& RoundTest::Played() { return *currentProfile->savedata->previousPhrases; }

int& RoundTest::Tries() { return currentProfile->savedata->triesLeft; }

// The phrase box's guess button is replaced too, and the controller's previous board, boxes and
// buttons are dropped.
void RoundTest::UseSpies() {
  board = std::make_shared<SpyLargeBoard>();
  effects = std::make_shared<SpyEffects>();
  guess = std::make_shared<SpyGuessBox>();
  score = std::make_shared<SpyScoreBox>();
  shuffleButton = std::make_shared<ClickButton>();
  hintButton = std::make_shared<ClickButton>();
  guessButton = std::make_shared<ClickButton>();
  gameplay->letterbox = board;
  gameplay->effectBox = effects;
  gameplay->guessbox = guess;
  gameplay->scorebox = score;
  gameplay->btnShuffle = shuffleButton;
  gameplay->btnGetHint = hintButton;
  gameplay->phrasebox->btnGuess = guessButton;
}

void RoundTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) gameplay->Logic();
}

void RoundTest::WriteButtons(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    for (const std::string& file : {std::string(name), std::string(name) + "MO"}) {
      const platform::Pixmap pixmap(40, 20, platform::argb(255, 90, 90, 90));
      ASSERT_TRUE(platform::savePng(pixmap, graphics + file + ".png"));
      // Each picture is saved under both spellings, so a lookup finds it either way. A failed save
      // ends the function at once.
      ASSERT_TRUE(platform::savePng(pixmap, graphics + platform::toLower(file) + ".png"));
    }
  }
}

void RoundTest::UseBuiltMenus() {
  // File names below the data folder are lower-cased, as in the program.
  Game->DataPrefix = std::string(QUILL_SHARE_DIR) + "/";
  Game->SetMenuPath(Game->DataPrefix + "data/menus");
}
