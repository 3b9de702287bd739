/*
 * Fills the picture and sound banks and the per-letter picture arrays while the loading screen
 * shows progress. LoadData drives the work: it points the letter and gameplay banks at the
 * graphics folder, then loads the sounds and main pictures, the archive pictures, the six letter
 * sets and the gameplay pictures, moving the bar between groups. Finally the hooks start the title
 * screen and read the phrases. Tables of names feed the loops, so loading follows each table's
 * order.
 */
#include "startup/LoadData.h"

#include <string>

#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TLoadingBar.h"
#include "gui/TMousePointer.h"
#include "platform/Image.h"
#include "platform/System.h"
#include "publisher/qcHelpers.h"
#include "startup/GameInits.h"
#include "startup/QVLoadingScreen.h"
#include "startup/StartupHooks.h"
#include "startup/pakfile/TPakFileManager.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

namespace {

// Describes one bank of letter pictures. The prefix plus a number names each picture, loaded from
// first to 26, and each picture is also stored at that index of pictures. flags is passed
// unchanged to Load.
struct LetterSet {
  std::shared_ptr<TImageBank>* bank;
  const char* prefix;
  int first;
  int flags;
  // There are 27 slots so that index 26 fits; sets whose first is 1 leave slot 0 unset.
  std::array<platform::ImagePtr, 27>* pictures;
};

// Describes a picture taken from the archive. file is the archive name, name becomes the bank key
// (upper-cased by AddToImageBank) and midHandle is passed along.
struct ArchivePicture {
  const char* file;
  const char* name;
  int midHandle;
};

const ArchivePicture kArchivePictures[] = {
    {"particle1.png", "particle1", 1},     {"particle2.png", "particle2", 1},
    {"gamescreen1.jpg", "gamescreen1", 1}, {"gamescreen2.jpg", "gamescreen2", 1},
    {"gamescreen3.jpg", "gamescreen3", 1}, {"gamescreen4.jpg", "gamescreen4", 1},
    {"gamescreen5.jpg", "gamescreen5", 1}, {"titlescreen.jpg", "titlescreen", 0},
    {"playscreen.jpg", "playscreen", 0},   {"font20.png", "font20", 0},
};

// flags and midHandle go unchanged to imagesGameplay->Load. The name has no extension and is
// resolved in that bank's path.
struct GameplayPicture {
  const char* file;
  int flags;
  int midHandle;
};

const GameplayPicture kGameplayPictures[] = {
    {"starsilver", -1, 1},     {"stargold", -1, 1},       {"selected", -1, 1},
    {"highlighted", 1, 1},     {"showingletters", -1, 1}, {"arrowleft", -1, 1},
    {"arrowright", -1, 1},     {"arrowup", -1, 1},        {"arrowdown", -1, 1},
    {"arrowdownleft", -1, 1},  {"arrowdownright", -1, 1}, {"arrowupleft", -1, 1},
    {"arrowupright", -1, 1},   {"submitdisabled", -1, 1}, {"letterboxlarge", -1, 1},
    {"letterboxsmall", -1, 1}, {"goodmatch", -1, 1},      {"victorymessage", -1, 1},
    {"topbox", -1, 0},         {"victorybox", -1, 1},     {"wordbox", 1, 1},
    {"guessback", -1, 1},      {"victorytop", -1, 1},     {"triesleft", -1, 1},
};

// Every one of them is drawn without a test later on, so one the archive
// lacks is as fatal as any other missing picture.
void LoadArchiveImages() {
  for (const ArchivePicture& picture : kArchivePictures) {
    // A null pakManager is treated the same as a picture the archive lacks.
    platform::ImagePtr image = pakManager ? pakManager->GetImage(picture.file, -1) : nullptr;
    if (!image) ccRunTimeError("Error loading bitmap " + ResourcesPath + picture.file, 1);
    AddToImageBank(image, picture.name, picture.midHandle, images);
  }
}

void LoadLetterSets() {
  const LetterSet sets[] = {
      {&imagesNumbersNormal, "", 0, -1, &imgNormal},
      {&imagesNumbersSmall, "s", 0, -1, &imgSmall},
      {&imagesUsedLettersLight, "l", 1, 1, &imgUsed},
      {&imagesUsedLettersDark, "ld", 1, 1, &imgUsedDark},
      {&imagesPhraseLetters, "pl", 0, 1, &imgPhrase},
      {&imagesGuessLetters, "gl", 0, 1, &imgGuess},
  };
  for (const LetterSet& set : sets) {
    // For example, the light used letters are loaded as "l1" to "l26", and the normal numbers as
    // "0" to "26".
    for (int n = set.first; n <= 26; ++n) {
      const std::string name = set.prefix + std::to_string(n);
      (*set.bank)->Load(name, "", set.flags, 1);
      (*set.pictures)[n] = (*set.bank)->FindTImage(name);
    }
  }
}

}  // namespace

int LoadData() {
  ccClsVSync(0, 0, 0);
  // The empty background name means no background picture is loaded. The bar's "empty" and "final"
  // variants are picked up when they exist.
  LoadingScreen->SpecialLoad("", "loadingbar.png", "loading.png");
  LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
  LoadingScreen->LoadingBar->Mode = 1;
  // The three MoveBar calls below account for only part of the six steps; the rest is left to the
  // title screen's loading.
  LoadingScreen->SetSteps(6);
  LoadingScreen->Draw();
  platform::setAutoMidHandle(true);
  // Every bank must know the graphics folder before any Load is called on it.
  for (auto* bank : {&imagesNumbersNormal, &imagesNumbersSmall, &imagesGameplay,
                     &imagesUsedLettersLight, &imagesUsedLettersDark, &imagesPhraseLetters,
                     &imagesGuessLetters})
    (*bank)->SetPath(Game->ImagePath);
  LoadSounds();
  LoadImages();
  LoadingScreen->MoveBar();
  LoadArchiveImages();
  Game->CurrentTScreen = LoadingScreen;
  LoadingScreen->MoveBar();
  LoadLetterSets();
  for (const GameplayPicture& picture : kGameplayPictures)
    imagesGameplay->Load(picture.file, "", picture.flags, picture.midHandle);
  // Whatever the hook returns becomes where the loading screen fades to once its Logic runs.
  if (StartTitleScreenHook) LoadingScreen->Destination = StartTitleScreenHook();
  LoadingScreen->MoveBar();
  if (ReadPhrasesHook) ReadPhrasesHook();
  // Nothing draws the loading screen's picture again.
  LoadingScreen->LoadingTextImage.reset();
  platform::releaseFreeMemory();
  return 0;
}

int LoadSounds() {
  static const struct {
    const char* file;
    // flags reaches Load as its last argument; only statsscreen uses 1.
    int flags;
  } kSounds[] = {
      {"buttonclick", 0},   {"win.ogg", 0},        {"buttonmo", 0},     {"letterland", 0},
      {"startgame", 0},     {"revealletter.ogg", 0}, {"statsscreen", 1}, {"awardpoints.ogg", 0},
      {"applause.ogg", 0},  {"guesswrong", 0},     {"guessright.ogg", 0}, {"goodmatch", 0},
      {"gethint", 0},       {"selectletter", 0},   {"tutprev", 0},      {"tutnext", 0},
  };
  for (const auto& sound : kSounds) sounds->Load(sound.file, 1.0f, 1.0f, "", sound.flags);
  return 0;
}

int LoadImages() {
  static const char* const kPictures[] = {
      "gamesizeheader", "roundsheader",    "blackback",     "triesgreat",     "input",
      "inputlong",      "manager",         "paused",        "music",          "sound",
      "helpscreen",     "optcheckbox",     "optcheck",      "textback",       "continuedialog",
      "phraseselectbox", "gameovertext",   "playscreenbox", "arrowleftgreen", "arrowrightgreen",
      "freemodeheader",
  };
  GameMousePointer()->Load("pointer");
  for (const char* picture : kPictures) images->Load(picture, "", -1, 1);
  // The paused sprite is built from the "paused" picture, so it must come after the loop that
  // loads it.
  Game->SpritePausedCreate(images->Find("paused"));
  return 0;
}

