// The pictures and fonts every layer draws with: the picture banks, the
// letter pictures, the image fonts and the bitmap fonts. Start-up makes and
// fills them; they live until the program ends.
#pragma once

#include <array>
#include <memory>

#include "platform/Image.h"

class TBitmapFont;
class TImageBank;

namespace platform {
class ImageFont;
}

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

// "calibri.ttf" from the archive at six sizes, smoothed.
extern std::shared_ptr<platform::ImageFont> FontCalibri14, FontCalibri16, FontCalibri18,
    FontCalibri20, FontCalibri25, FontCalibri34;

// The game's two bitmap fonts.
extern std::shared_ptr<TBitmapFont> BitMapFont20, BitMapFont25;
