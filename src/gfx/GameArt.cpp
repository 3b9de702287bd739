/*
 * Defines the picture banks, the six 27-entry letter tables and the image and bitmap fonts that
 * the header declares. Every pointer here starts empty and stays empty until something assigns it,
 * so any use has to come after the banks and fonts are filled.
 */
#include "gfx/GameArt.h"

#include "gfx/TBitmapFont.h"
#include "gfx/TImageBank.h"
#include "platform/ImageFont.h"

std::array<platform::ImagePtr, 27> imgNormal;
std::array<platform::ImagePtr, 27> imgUsed;
std::array<platform::ImagePtr, 27> imgUsedDark;
std::array<platform::ImagePtr, 27> imgPhrase;
std::array<platform::ImagePtr, 27> imgGuess;
std::array<platform::ImagePtr, 27> imgSmall;

// Each bank is an empty shared pointer until it is assigned.
std::shared_ptr<TImageBank> images;
std::shared_ptr<TImageBank> imagesNumbersNormal;
std::shared_ptr<TImageBank> imagesNumbersSmall;
std::shared_ptr<TImageBank> imagesGameplay;
std::shared_ptr<TImageBank> imagesUsedLettersLight;
std::shared_ptr<TImageBank> imagesUsedLettersDark;
std::shared_ptr<TImageBank> imagesPhraseLetters;
std::shared_ptr<TImageBank> imagesGuessLetters;

std::shared_ptr<platform::ImageFont> FontCalibri14, FontCalibri16, FontCalibri18,
    FontCalibri20, FontCalibri25, FontCalibri34;

std::shared_ptr<TBitmapFont> BitMapFont20, BitMapFont25;
