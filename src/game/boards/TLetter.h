// One cell of a letter board.
#pragma once

#include <memory>

class TLetter {
 public:
  int letter = 0;          // 1..26 for a..z once dealt
  int Selected = 0;        // on the word being built
  int selectionindex = 0;  // place in the word from 0; -1 when not chosen
  int star = 0;            // 0 none, 1 silver, 2 gold
  int isFading = 0;        // cross-fading from oldLetter to letter
  int oldLetter = 0;
  float fadeCounter = 0.0f;  // ticks left of the cross-fade (200 down to 0)

  virtual ~TLetter() = default;
};

using TLetterPtr = std::shared_ptr<TLetter>;
