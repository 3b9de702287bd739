// Loading every sound and picture of the game behind the loading screen, in a
// fixed order, then starting the title screen and reading the phrases; the
// banks and letter-picture arrays it fills live until the program ends.
#pragma once

#include <array>
#include <memory>

#include "platform/Image.h"

class TImageBank;

// Entries 1..26 are the letters a..z; entry 0 the set's picture number 0
// where the set has one (imgUsed and imgUsedDark have none).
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

// Takes loading steps 1, 2 and 5 (the title screen's Load takes 3 and 4).
// Ends with the title screen loaded, started and current.
int LoadData();
int LoadSounds();
// The pointer, the 21 main pictures and the paused sprite.
int LoadImages();
