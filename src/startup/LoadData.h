// Stand-in until start-up and resources land: loading the game's data behind
// the loading screen, and the banks and picture arrays it fills.
#pragma once

#include <array>
#include <memory>

#include "platform/Image.h"

class TImageBank;

extern std::array<platform::ImagePtr, 27> imgNormal;
extern std::array<platform::ImagePtr, 27> imgUsed;
extern std::array<platform::ImagePtr, 27> imgUsedDark;
extern std::array<platform::ImagePtr, 27> imgPhrase;
extern std::array<platform::ImagePtr, 27> imgGuess;
extern std::array<platform::ImagePtr, 27> imgSmall;

extern std::shared_ptr<TImageBank> images;
extern std::shared_ptr<TImageBank> imagesNumbersNormal;
extern std::shared_ptr<TImageBank> imagesNumbersSmall;
extern std::shared_ptr<TImageBank> imagesGameplay;
extern std::shared_ptr<TImageBank> imagesUsedLettersLight;
extern std::shared_ptr<TImageBank> imagesUsedLettersDark;
extern std::shared_ptr<TImageBank> imagesPhraseLetters;
extern std::shared_ptr<TImageBank> imagesGuessLetters;

// The loading screen is current while the data load; ends with the title
// screen loaded, started and current.
int LoadData();
// Among the pictures: "paused", handed to Game->SpritePausedCreate.
int LoadImages();
int LoadSounds();
