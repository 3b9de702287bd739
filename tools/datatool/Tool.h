// The data tool's generators, one per kind of asset.
#pragma once

#include <string>

#include "Output.h"

namespace datatool {

struct Sources {
  std::string repo;        // the source tree (data/ holds the text sources)
  std::string dictionary;  // Debian's word list
  std::string wordLists;   // the word lists it is made from (Debian scowl)
  std::string wordLicence;  // their copyright file
  std::string fontRegular;  // Carlito, shipped as calibri.ttf
  std::string fontBold;     // Carlito Bold: the bitmap fonts, small labels
  std::string fontTitle;    // Dosis ExtraBold: titles, the logo and the letters
  std::string licence;      // Carlito's copyright file
  std::string titleLicence;  // the display face's copyright file
};

void makeTexts(Output& out, const Sources& src);
void makeDictionary(Output& out, const Sources& src);
void makeSounds(Output& out);
void makeMusic(Output& out);
void makeEffects(Output& out);
void makeFonts(Output& out, const Sources& src);
void makeTiles(Output& out, const Sources& src);
void makeButtons(Output& out, const Sources& src);
void makeHeaders(Output& out, const Sources& src);
void makePanels(Output& out, const Sources& src);
void makeBackgrounds(Output& out, const Sources& src);
void makeTutorials(Output& out, const Sources& src);
void makeLoadingScreen(Output& out, const Sources& src);  // after the logo and backdrops
void makePak(Output& out);
void makePreviews(const Output& out, const Sources& src, const std::string& folder);

}  // namespace datatool
