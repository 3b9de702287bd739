/*
 * Picks each round's hidden phrase from the categories in phrases and keeps it while it is played.
 * ChoosePhrase tries a fixed list of rules that get looser one by one, and ReadNewPhrase applies
 * its choice. CheckPreviousPhrases then swaps out a phrase played before and records the chosen
 * one in the player's played list, which keeps at most 250. Each tick, Logic runs the build until
 * it ends, then the glow wave, the pointer test over the used-letter row and the Guess button.
 * SubmitLetter sends a word's first letter towards the phrase and costs a try.
 * CheckIfPhraseIsCorrect opens the victory through the round controller, calling InitVictoryMode
 * before CorrectPhraseGuessed.
 */
#include "game/round/TPhraseBox.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <unordered_map>

#include "core/TGame.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TGlow.h"
#include "game/boxes/TTutorial.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/TState.h"
#include "gui/TButton.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "profiles/TSaveData.h"
#include "publisher/QVMouse.h"
#include "startup/ConfigFile.h"
#include "util/Globals.h"

namespace {

// The player's played phrases, oldest first; none without a player.
std::vector<std::string>* PlayedList(bool make) {
  TSaveData* data = PlayerSaveData();
  if (data == nullptr) return nullptr;
  // With make false, a player with no list yet gets null rather than an empty list.
  if (!data->previousPhrases && make)
    data->previousPhrases = std::make_shared<std::vector<std::string>>();
  return data->previousPhrases.get();
}

// What a draw may take: each rule relaxes the one before it.
struct DrawRule {
  bool enabledOnly;    // the category's switch is on
  bool otherCategory;  // not the previous round's category
  bool unplayedOnly;   // not in the played list
  bool oldestFirst;    // the played phrase played longest ago, else at random
};

}  // namespace

TPhraseBox::TPhraseBox() : posx(ScreenWidth / 2), letterLights(50) {
  buttonx = posx;
  // posy starts at 10, so the Guess button's centre is at y 75.
  buttony = posy + 65;
}

int TPhraseBox::Clear() {
  usedLetters.fill(0);
  // The wave's clock starts at 500, so it reaches the first tile after 2500 ticks (lightWait
  // 3000).
  lightCounter = 500.0f;
  letterLights.clear();
  return 0;
}

int TPhraseBox::Logic() {
  if (state == stateNormal) {
    VictoryLogic();
    CheckIfMouseIsAboveAUsedLetter();
    // While buttons are disabled, the Guess button is neither managed nor drawn as pressed, and a
    // click does nothing.
    if (btnGuess && !(states && states->disableButtons != 0)) {
      btnGuess->Manage();
      if (btnGuess->Clicked != 0) {
        if (gameplay) gameplay->goodMatchCounter = 0.0f;
        GuessPhrase();
      }
    }
  } else if (state == stateBuild) {
    LogicBuild();
  }
  return 0;
}

int TPhraseBox::VictoryLogic() {
  lightCounter += Delta;
  const size_t length = phrase.size();
  // One glow per character, however long the phrase.
  if (letterLights.size() < std::max<size_t>(length, 50))
    letterLights.resize(std::max<size_t>(length, 50));
  for (size_t i = 0; i < length; ++i) {
    if (!letterLights[i]) letterLights[i] = TGlow::Create(1.7f, 0.3f, 0.0f, 180.0f);
    // Tile i joins the wave at 3000 + 15·i; tile 10 starts at 3150.
    if (lightCounter > float(lightWait + lightSeparator * int(i))) {
      letterLights[i]->Logic();
      letterLights[i]->CheckCounter();
    }
  }
  const bool panel = gameplay && gameplay->state == TGamePlay::stateVictoryBox;
  if (lightCounter > 6000.0f || (panel && lightCounter > 4500.0f)) {
    for (const auto& glow : letterLights)
      if (glow) glow->Reset();
    // On the panel the clock restarts at 2800 and resets at 4500, so the wave repeats every 1700
    // ticks; in play it restarts from 0.
    lightCounter = panel ? 2800.0f : 0.0f;
  }
  return 0;
}

int TPhraseBox::LogicBuild() {
  // progress is taken before the counter grows, so it can pass 1 on the last build tick; DrawBuild
  // draws nothing at 1.
  progress = buildCounter / 60.0f;
  if (buildCounter > 60.0f) state = stateNormal;
  buildCounter += Delta;
  return 0;
}

int TPhraseBox::GuessPhrase() {
  if (gameplay) gameplay->StartGuessing();
  return 0;
}

int TPhraseBox::CheckIfMouseIsAboveAUsedLetter() {
  currentHighlightedUsedLetter = -1;
  if (!kmouse) return 0;
  const int x = kmouse->x, y = kmouse->y;
  const int left = posx - 222;
  // A hit band 21 high, below the used-letter row's picture line.
  if (!(left < x && x < posx + 220 && posy + 164 < y && y < posy + 185)) return 0;
  for (int n = 1; n <= 26; ++n) {
    // Cells are 17 wide from posx − 222. With posx 400 and x 200, cell 2 (b) is found; a pointer
    // exactly on a cell edge finds none.
    if (left + 17 * (n - 1) < x && x < left + 17 * n) {
      currentHighlightedUsedLetter = n;
      break;
    }
  }
  return 0;
}

TPhraseBox::Choice TPhraseBox::ChoosePhrase(int flag) const {
  static constexpr DrawRule kRules[] = {{true, true, true, false},   {true, false, true, false},
                                        {true, false, false, true},  {false, true, true, false},
                                        {false, false, true, false}, {false, false, false, true}};
  // A fixed draw takes any category, the previous one too, played or not.
  static constexpr DrawRule kFixedRules[] = {{true, false, false, false},
                                             {false, false, false, false}};
  std::unordered_map<std::string, int> playedAt;
  if (const std::vector<std::string>* played = PlayedList(false))
    for (size_t k = played->size(); k-- > 0;) playedAt[(*played)[k]] = int(k);

  const int count = int(phrases.size());
  int firstCategory = 0, lastCategory = count - 1;
  // A fixed category outside 1..count is ignored and every category is drawn from.
  if (categorynumber >= 1 && categorynumber <= count)
    firstCategory = lastCategory = categorynumber - 1;

  const std::span<const DrawRule> rules =
      flag != 0 ? std::span<const DrawRule>(kFixedRules) : std::span<const DrawRule>(kRules);
  for (const DrawRule& rule : rules) {
    std::vector<Choice> fits;
    std::vector<int> categories;  // those with a fitting phrase, in file order
    for (int c = firstCategory; c <= lastCategory; ++c) {
      const TPhraseCategory& category = *phrases[size_t(c)];
      // A category at or past MAX_CATEGORIES never counts as enabled.
      if (rule.enabledOnly && (c >= MAX_CATEGORIES || CategoriesEnabled[size_t(c)] == 0)) continue;
      if (rule.otherCategory && category.name == phrasecategory) continue;
      const int size = int(category.phrases.size());
      int first = 0, last = size - 1;
      // A fixed phrase number applies in each category; one out of a category's range leaves the
      // whole category open.
      if (phrasenumber >= 1 && phrasenumber <= size) first = last = phrasenumber - 1;
      for (int p = first; p <= last; ++p) {
        const auto found = playedAt.find(platform::toLower(category.phrases[size_t(p)]));
        const int at = found == playedAt.end() ? -1 : found->second;
        if (rule.unplayedOnly && at >= 0) continue;
        if (categories.empty() || categories.back() != c) categories.push_back(c);
        fits.push_back(Choice{c, p, at});
      }
    }
    if (fits.empty()) continue;
    // Oldest-first rules come right after an unplayed-only rule that found nothing, so every fit
    // here has been played and the smallest place is the oldest.
    if (rule.oldestFirst)
      return *std::min_element(fits.begin(), fits.end(), [](const Choice& a, const Choice& b) {
        return a.playedAt < b.playedAt;
      });
    // A category at random among those that can give a phrase, then one of
    // its phrases at random.
    const int c = categories[size_t(platform::rand(0, int(categories.size()) - 1))];
    std::vector<Choice> inCategory;
    for (const Choice& fit : fits)
      if (fit.category == c) inCategory.push_back(fit);
    return inCategory[size_t(platform::rand(0, int(inCategory.size()) - 1))];
  }
  return Choice{};
}

int TPhraseBox::ReadNewPhrase(int flag) {
  // A fixed phrase number reloads the phrase file before every draw.
  if (phrasenumber > 0) {
    phrases.clear();
    ReadPhrases();
  }
  const Choice choice = ChoosePhrase(flag);
  if (choice.category < 0) return 0;  // the file holds no phrase: it stays as it was
  const TPhraseCategory& category = *phrases[size_t(choice.category)];
  const size_t p = size_t(choice.phrase);
  phrase = platform::toLower(category.phrases[p]);
  // A phrase with no quote gets an empty one. A line count that is missing or not a number gives
  // 0.
  quote = p < category.quotes.size() ? category.quotes[p] : std::string();
  numQuoteLines = p < category.lines.size() ? std::atoi(category.lines[p].c_str()) : 0;
  phrasecategory = category.name;
  // Only random draws are recorded; a fixed draw leaves the played list as it was.
  if (flag == 0) CheckPreviousPhrases();
  return 1;
}

int TPhraseBox::CheckPreviousPhrases() {
  std::vector<std::string>* played = PlayedList(true);
  if (played == nullptr) return 0;
  auto found = std::find(played->begin(), played->end(), phrase);
  if (found != played->end()) {
    // Played before: draw afresh while a phrase not played yet can be had
    // (that draw records its own phrase); else this one is had again.
    const Choice fresh = ChoosePhrase(0);
    if (fresh.category >= 0 && fresh.playedAt < 0) {
      // The new draw replaces phrase, quote and category, and its own CheckPreviousPhrases records
      // it.
      ReadNewPhrase(0);
      return 0;
    }
    // A repeat moves to the end as the newest.
    played->erase(found);
  }
  played->push_back(phrase);
  if (played->size() > MAX_PREVIOUS_PHRASES)
    played->erase(played->begin(), played->end() - std::ptrdiff_t(MAX_PREVIOUS_PHRASES));
  return 0;
}

int TPhraseBox::SubmitLetter(int code) {
  countHits = 0;
  const int n = code - 'a';
  const bool letter = n >= 0 && n < 26;
  const std::string word = gameplay && gameplay->currentword ? gameplay->currentword->word : "";
  const std::shared_ptr<TEffectBox> effects = gameplay ? gameplay->effectBox : nullptr;
  const bool tutorial = gameplay && gameplay->state == TGamePlay::stateTutorial;
  // A letter already used uncovers nothing; a letter hit here is not marked used by this method.
  if (letter && usedLetters[size_t(n)] == 0) {
    const int length = int(phrase.size());
    // One flight per occurrence: "e" in "three trees" gives countHits 4.
    for (int i = 0; i < length; ++i) {
      if (phrase[size_t(i)] != char(code)) continue;
      if (tutorial) {
        // A hit while overlay 2 is active closes overlays 2 and 3 and switches 3 off; a later hit
        // closes only 3.
        if (gameplay->Tutorial2 && gameplay->Tutorial2->isActive != 0) {
          gameplay->Tutorial2->isActive = 0;
          if (gameplay->Tutorial3) gameplay->Tutorial3->isActive = 0;
          showtutorial3 = 0;
        } else if (gameplay->Tutorial3 && gameplay->Tutorial3->isActive != 0) {
          gameplay->Tutorial3->isActive = 0;
        }
      }
      if (effects) {
        effects->StartInsertedLetter(PhraseTileCentreX(posx, length, i), posy + 40, n);
        if (countHits == 0) effects->StartCompletedWordButDidNotRevealPhrase(word);
      }
      ++countHits;
    }
  }
  if (countHits == 0) {
    // Already used, or not in the phrase: it joins the used row at once.
    if (tutorial && gameplay->Tutorial2 && gameplay->Tutorial2->isActive != 0)
      gameplay->Tutorial2->isActive = 0;
    if (effects) effects->StartCompletedWordButDidNotRevealPhrase(word);
    if (letter) usedLetters[size_t(n)] = 1;
  }
  // One try per submitted letter, hit or not.
  if (TSaveData* data = PlayerSaveData()) data->triesLeft -= 1;
  return 0;
}

int TPhraseBox::RevealLetter(int n) {
  if (n >= 0 && n < 26) usedLetters[size_t(n)] = 1;
  return 0;
}

int TPhraseBox::CheckIfPhraseIsCorrect() {
  hasCompletedPhrase = 1;
  for (char c : phrase) {
    // Only the letters a to z are hidden; nothing else can be uncovered.
    const int n = PhraseLetterNumber(c);
    // A phrase with no letter a to z counts as complete at once.
    if (n > 0 && usedLetters[size_t(n - 1)] == 0) {
      hasCompletedPhrase = 0;
      break;
    }
  }
  if (hasCompletedPhrase == 1 && gameplay) {
    gameplay->InitVictoryMode();
    // Called in this order; both methods return at once when the round is no longer in play.
    gameplay->CorrectPhraseGuessed();
  }
  return 0;
}
