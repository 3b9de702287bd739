#include "game/round/TWordList.h"

std::shared_ptr<TWordList> wordlist;
