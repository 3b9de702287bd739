#include "startup/LoadData.h"

#include "core/TGame.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TImageBank.h"
#include "platform/Image.h"
#include "startup/QVLoadingScreen.h"

std::array<platform::ImagePtr, 27> imgNormal;
std::array<platform::ImagePtr, 27> imgUsed;
std::array<platform::ImagePtr, 27> imgUsedDark;
std::array<platform::ImagePtr, 27> imgPhrase;
std::array<platform::ImagePtr, 27> imgGuess;
std::array<platform::ImagePtr, 27> imgSmall;

std::shared_ptr<TImageBank> images;
std::shared_ptr<TImageBank> imagesNumbersNormal;
std::shared_ptr<TImageBank> imagesNumbersSmall;
std::shared_ptr<TImageBank> imagesGameplay;
std::shared_ptr<TImageBank> imagesUsedLettersLight;
std::shared_ptr<TImageBank> imagesUsedLettersDark;
std::shared_ptr<TImageBank> imagesPhraseLetters;
std::shared_ptr<TImageBank> imagesGuessLetters;

int LoadData() {
  LoadingScreen->SpecialLoad();
  Game->CurrentTScreen = LoadingScreen;
  LoadSounds();
  LoadImages();
  TitleScreen->Load();
  TitleScreen->Start();
  LoadingScreen->Destination = TitleScreen;
  return 0;
}

int LoadImages() {
  platform::setAutoMidHandle(true);
  images->Load("paused");
  Game->SpritePausedCreate(images->Find("paused"));
  return 0;
}

int LoadSounds() {
  // The game's sound effects come with the real loader.
  return 0;
}
