// The phrase box: the choice of the round's phrase with its fallbacks, the
// letters sent in by submitted words, the used letters, the completion
// check, the glow wave and the tiles' places.
#include "game/round/TPhraseBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "game/boxes/TGlow.h"
#include "game/boxes/TTutorial.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/TState.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "publisher/QVMouse.h"
#include "startup/ConfigFile.h"
#include "gfx/GameArt.h"

namespace {

// Fixture for the phrase box of the round that RoundTest sets up. UseSpies runs after the base
// SetUp so the box's letter and word effects are recorded; the loops at 203 and 226 call it again
// so each case starts with empty recordings.
class PhraseBoxTest : public RoundTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RoundTest::SetUp());
    UseSpies();
  }
  // Every test works on the gameplay's own phrase box, so the box sees the fixture's profile,
  // played list and category switches.
  TPhraseBox& box() { return *gameplay->phrasebox; }
  // Counts exact matches, so the check at 128 can show that a picked phrase went into the played
  // list once and not twice.
  static int Count(const std::vector<std::string>& list, const std::string& s) {
    return int(std::count(list.begin(), list.end(), s));
  }
};

struct ChoiceCase {
  const char* what;
  std::vector<RoundTest::Category> categories;
  std::vector<int> enabled;
  // Set as the box's phrasecategory before the pick, so "previous" means the category of the last
  // round.
  const char* previousCategory;
  // The played list given to the profile before the pick, in order from oldest to newest.
  std::vector<std::string> played;
  // 1 means a phrase was picked and 0 means none could be.
  int result;
  std::set<std::string> allowed;  // for a result of 0: the phrase kept
};

// The cases go from strict to loose: first a category other than the previous one with a phrase
// not yet played, then the previous category, then the phrase played longest ago, then any phrase
// of the file when no category is on. Only a file with no phrases gives 0.
TEST_F(PhraseBoxTest, ThePhraseChoiceRelaxesItsRulesInOrder) {
  const ChoiceCase cases[] = {
      {"another category, a phrase not played",
       {{"A", {"One", "Two"}}, {"B", {"Three", "Four"}}, {"C", {"Five"}}},
       {1, 1, 1},
       "A",
       {"three"},
       1,
       {"four", "five"}},
      {"switched-off categories are passed over",
       {{"A", {"One"}}, {"B", {"Two"}}, {"C", {"Three"}}},
       {1, 0, 1},
       "",
       {},
       1,
       {"one", "three"}},
      {"the previous category when no other can give a phrase",
       {{"A", {"One", "Two"}}, {"B", {"Three"}}},
       {1, 0},
       "A",
       {"one"},
       1,
       {"two"}},
      {"the previous category before a played phrase",
       {{"A", {"One", "Two"}}, {"B", {"Three"}}},
       {1, 1},
       "A",
       {"three", "one"},
       1,
       {"two"}},
      {"every phrase played: the one played longest ago",
       {{"A", {"One", "Two"}}, {"B", {"Three"}}},
       {1, 1},
       "B",
       {"two", "three", "one"},
       1,
       {"two"}},
      {"a single phrase, played, in the previous category",
       {{"A", {"One"}}},
       {1},
       "A",
       {"one"},
       1,
       {"one"}},
      {"no category on: any phrase of the file",
       {{"A", {"One"}}, {"B", {"Two"}}},
       {0, 0},
       "",
       {},
       1,
       {"one", "two"}},
      {"the categories that are on hold no phrase",
       {{"A", {}}, {"B", {"Two"}}},
       {1, 0},
       "A",
       {},
       1,
       {"two"}},
      {"a file without phrases", {{"A", {}}, {"B", {}}}, {1, 1}, "", {}, 0, {"kept"}},
      {"no category at all", {}, {}, "", {}, 0, {"kept"}},
  };
  // Each case runs under twelve seeds because the pick is random, so a result that one seed gives
  // only by luck still fails under another.
  for (const ChoiceCase& c : cases) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      platform::seedRnd(seed);
      SetPhrases(c.categories);
      // The flags are cleared before the case's flags are copied in, so categories past the case's
      // list stay off. Index k of the flags belongs to the k-th category given to SetPhrases.
      CategoriesEnabled.fill(0);
      for (size_t k = 0; k < c.enabled.size(); ++k) CategoriesEnabled[k] = c.enabled[k];
      Played() = c.played;
      // A marker phrase that a failed pick must leave as it is, so the 0 cases allow only "kept".
      box().phrase = "kept";
      box().phrasecategory = c.previousCategory;
      // The argument 0 is passed in every call in these tests.
      ASSERT_EQ(box().ReadNewPhrase(0), c.result);
      EXPECT_TRUE(c.allowed.count(box().phrase)) << box().phrase;
      if (c.result == 1) {
        EXPECT_EQ(Played().back(), box().phrase) << "recorded as the latest";
        EXPECT_EQ(Count(Played(), box().phrase), 1) << "entered once";
        // For these cases the expected quote is "A quote of " plus the phrase with its first
        // letter capitalised, e.g. "four" gives "A quote of Four". So the quote has to come from
        // the same line as the phrase.
        EXPECT_EQ(box().quote, "A quote of " + std::string(1, char(std::toupper(box().phrase[0]))) +
                                   box().phrase.substr(1));
      } else {
        // A failed pick must leave the played list as it was.
        EXPECT_EQ(Played(), c.played);
      }
    }
  }
}

// Three categories of four phrases give more than the six rounds need, so no repeat should be
// needed. The phrase whose category was just used is still on offer, but it must not be picked
// while another category has a fresh phrase.
TEST_F(PhraseBoxTest, RoundsDrawNoRepeatAndNoCategoryTwiceInARow) {
  SetPhrases({{"A", {"a one", "a two", "a three", "a four"}},
              {"B", {"b one", "b two", "b three", "b four"}},
              {"C", {"c one", "c two", "c three", "c four"}}});
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::seedRnd(seed);
    Played().clear();
    box().phrasecategory.clear();
    std::set<std::string> seen;
    std::string previous;
    for (int round = 0; round < 6; ++round) {
      ASSERT_EQ(box().ReadNewPhrase(0), 1);
      EXPECT_TRUE(seen.insert(box().phrase).second) << "repeated " << box().phrase;
      EXPECT_NE(box().phrasecategory, previous) << "seed " << seed;
      // Each phrase starts with its category's letter in lower case ("b two" under "B"), which
      // ties the picked phrase to the category the box reports.
      EXPECT_EQ(box().phrase.substr(0, 1), platform::toLower(box().phrasecategory));
      previous = box().phrasecategory;
    }
    EXPECT_EQ(Played().size(), 6u);
  }
}

// The list is capped at 250. Here a 251st entry pushes out the oldest, "old0", so "old1" is now
// first.
TEST_F(PhraseBoxTest, ThePlayedListKeepsThe250Latest) {
  std::vector<std::string> old;
  for (int k = 0; k < 250; ++k) old.push_back("old" + std::to_string(k));
  Played() = old;
  ASSERT_EQ(box().ReadNewPhrase(0), 1);
  EXPECT_EQ(Played().size(), 250u);
  EXPECT_EQ(Played().front(), "old1");
  EXPECT_EQ(Played().back(), box().phrase);
}

// CheckPreviousPhrases finds the current phrase in the played list, picks another phrase from a
// different category and appends only the new one.
TEST_F(PhraseBoxTest, APlayedPhraseIsReplacedByOneFromAnotherCategory) {
  box().phrase = "big cat";
  box().phrasecategory = "Animals";
  Played() = {"big cat"};
  box().CheckPreviousPhrases();
  EXPECT_NE(box().phrase, "big cat");
  EXPECT_NE(box().phrasecategory, "Animals");
  EXPECT_EQ(Played(), (std::vector<std::string>{"big cat", box().phrase}));
}

// A profile with a null played list gets a new list holding just the picked phrase, and the pick
// does not fail.
TEST_F(PhraseBoxTest, APlayerWithoutAPlayedListGetsOne) {
  currentProfile->savedata->previousPhrases = nullptr;
  ASSERT_EQ(box().ReadNewPhrase(0), 1);
  ASSERT_NE(currentProfile->savedata->previousPhrases, nullptr);
  EXPECT_EQ(Played(), std::vector<std::string>{box().phrase});
}

struct LetterCase {
  const char* what;
  int code;
  // Indexed by letter, with 'a' at 0.
  int alreadyUsed;         // usedLetters entry of the letter before the submit
  // Zero-based places in "hello world", blank included.
  std::vector<int> tiles;  // phrase positions flown to
  // A letter found in the phrase stays at 0 here, because it is marked later. A letter the phrase
  // lacks is marked 1 at the submit.
  int markedAtOnce;        // usedLetters entry after the submit
};

// Only the first letter of the word, passed as the code, is looked for in the phrase. Each tile
// that holds it gets one flying letter, aimed at x = 315 + 17 * place and y = 50. For 'l' that is
// 349, 366 and 468. A letter already used flies nowhere.
TEST_F(PhraseBoxTest, AWordsFirstLetterFliesToEachTileThatHoldsIt) {
  const LetterCase cases[] = {
      {"three l", 'l', 0, {2, 3, 9}, 0},
      {"one h", 'h', 0, {0}, 0},
      {"already used", 'l', 1, {}, 1},
      {"not in the phrase", 'z', 0, {}, 1},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.what);
    UseSpies();
    box().phrase = "hello world";
    box().usedLetters.fill(0);
    box().usedLetters[size_t(c.code - 'a')] = c.alreadyUsed;
    gameplay->currentword->word = "lamp";
    // Every submit spends one try, whatever it hits, so 10 always becomes 9.
    Tries() = 10;
    box().SubmitLetter(c.code);
    ASSERT_EQ(effects->letters.size(), c.tiles.size());
    for (size_t k = 0; k < c.tiles.size(); ++k) {
      EXPECT_EQ(effects->letters[k].x, 315 + 17 * c.tiles[k]);
      EXPECT_EQ(effects->letters[k].y, 50);
      EXPECT_EQ(effects->letters[k].n, c.code - 'a');
    }
    EXPECT_EQ(box().countHits, int(c.tiles.size()));
    EXPECT_EQ(effects->words, std::vector<std::string>{"lamp"}) << "the word flies once";
    EXPECT_EQ(box().usedLetters[size_t(c.code - 'a')], c.markedAtOnce);
    EXPECT_EQ(Tries(), 9);
  }
}

// Codes outside 'a' to 'z' cover a digit, a sign, a capital, 0, 255 and the two codes next to the
// range. These send no letter to a tile and mark nothing, but the word still flies and a try is
// still spent.
TEST_F(PhraseBoxTest, ACharacterThatIsNoLetterIndexesNothing) {
  box().phrase = "route 66";
  for (int code : {int('6'), int('#'), int('A'), 0, 255, 'a' + 26, 'a' - 1}) {
    UseSpies();
    box().usedLetters.fill(0);
    Tries() = 10;
    box().SubmitLetter(code);
    EXPECT_TRUE(effects->letters.empty()) << code;
    EXPECT_EQ(effects->words.size(), 1u);
    EXPECT_EQ(box().usedLetters, (std::array<int, 26>{})) << code;
    EXPECT_EQ(Tries(), 9);
  }
  // RevealLetter takes zero-based letter numbers, and numbers outside 0 to 25 are ignored. The
  // checks at 239 and 240 test the two ends of the range.
  for (int n : {-1, 26, 1000, -65}) {
    box().RevealLetter(n);
    EXPECT_EQ(box().usedLetters, (std::array<int, 26>{})) << n;
  }
  box().RevealLetter(0);
  box().RevealLetter(25);
  EXPECT_EQ(box().usedLetters[0], 1);
  EXPECT_EQ(box().usedLetters[25], 1);
}

TEST_F(PhraseBoxTest, InTheTutorialAFittingLetterEndsTheSubmitPages) {
  gameplay->state = TGamePlay::stateTutorial;
  gameplay->Tutorial2 = std::make_shared<TTutorial>();
  gameplay->Tutorial3 = std::make_shared<TTutorial>();
  box().phrase = "big cat";
  showtutorial3 = 1;
  gameplay->Tutorial2->isActive = 1;
  gameplay->Tutorial3->isActive = 1;
  // Tutorial2 is the page a submit closes. Tutorial3 and showtutorial3 stay as they are unless the
  // letter is found in the phrase.
  box().SubmitLetter('x');  // not in the phrase: only the submit page ends
  EXPECT_EQ(gameplay->Tutorial2->isActive, 0);
  EXPECT_EQ(gameplay->Tutorial3->isActive, 1);
  EXPECT_EQ(showtutorial3, 1);
  gameplay->Tutorial2->isActive = 1;
  box().SubmitLetter('b');
  EXPECT_EQ(gameplay->Tutorial2->isActive, 0);
  EXPECT_EQ(gameplay->Tutorial3->isActive, 0);
  EXPECT_EQ(showtutorial3, 0);
}

struct CompleteCase {
  const char* phrase;
  const char* used;
  int complete;
};

TEST_F(PhraseBoxTest, ThePhraseIsCompleteWhenEveryLetterShows) {
  // Blanks and digits need no used letter, so "route 66" is complete with o, r, e, t and u. An
  // empty phrase counts as complete.
  const CompleteCase cases[] = {
      {"big cat", "abcgit", 1}, {"big cat", "abcgi", 0}, {"big cat", "", 0}, {"", "", 1},
      {"route 66", "oretu", 1}, {"x y", "y", 0},
  };
  // The round has left play, so a complete phrase starts no victory here.
  gameplay->state = TGamePlay::stateVictoryBox;
  for (const CompleteCase& c : cases) {
    box().phrase = c.phrase;
    box().usedLetters.fill(0);
    for (const char* p = c.used; *p; ++p) box().usedLetters[size_t(*p - 'a')] = 1;
    box().CheckIfPhraseIsCorrect();
    EXPECT_EQ(box().hasCompletedPhrase, c.complete) << c.phrase << " / " << c.used;
  }
  // With the state set at 276, the box gives no score for a phrase, even one that is complete.
  EXPECT_TRUE(score->phrases.empty());
}

TEST_F(PhraseBoxTest, TheGlowsFitThePhrase) {
  // A 60-character phrase still gets a light for every character.
  box().phrase = std::string(60, 'a');  // longer than the file allows
  box().VictoryLogic();
  ASSERT_GE(box().letterLights.size(), 60u);
  for (size_t i = 0; i < 60; ++i) EXPECT_NE(box().letterLights[i], nullptr) << i;
  // Clear empties the lights and sets the wave counter to 500.
  box().Clear();
  EXPECT_TRUE(box().letterLights.empty());
  EXPECT_EQ(box().lightCounter, 500.0f);
  box().phrase = "big cat";
  box().VictoryLogic();
  // A short phrase still gets 50 slots, but only its seven characters get a light: index 6 is the
  // last "t" and index 7 is past the end.
  EXPECT_EQ(box().letterLights.size(), 50u);
  EXPECT_NE(box().letterLights[6], nullptr);
  EXPECT_EQ(box().letterLights[7], nullptr);
}

TEST_F(PhraseBoxTest, TheGlowWaveStartsAgain) {
  box().phrase = "big cat";
  box().lightCounter = 6000.0f;
  box().VictoryLogic();
  // Outside the victory panel, a counter of 6000 starts the wave again from 0.
  EXPECT_EQ(box().lightCounter, 0.0f);
  gameplay->state = TGamePlay::stateVictoryBox;
  box().lightCounter = 4500.0f;
  box().VictoryLogic();
  EXPECT_EQ(box().lightCounter, 2800.0f) << "the panel's waves follow 200 ticks apart";
}

// Tiles are 17 px apart around x = 400. For 33 characters the first centre is 400 - 17 * 16 = 128,
// and for 21 the last is 230 + 17 * 20 = 570. From 33 to 34 characters the first centre drops from
// 128 to 79, and the test at 362 depends on that.
TEST_F(PhraseBoxTest, TileCentres) {
  struct Centre {
    int length, i, x;
  };
  for (const Centre& c : {Centre{33, 0, 128}, Centre{34, 0, 79}, Centre{21, 0, 230},
                          Centre{21, 20, 570}, Centre{11, 2, 349}})
    EXPECT_EQ(PhraseTileCentreX(400, c.length, c.i), c.x) << c.length << " " << c.i;
}

// -1 means no used letter is under the pointer. The pointer gets one index at x = 190 and none at
// 195, and the last index, 26, is still found at 619 but not at 620. At x = 300, y = 174 gives
// none and y = 194 gives index 8.
TEST_F(PhraseBoxTest, TheUsedLetterUnderThePointer) {
  struct Hover {
    int x, y, letter;
  };
  for (const Hover& h :
       {Hover{190, 180, 1}, Hover{195, 180, -1}, Hover{619, 180, 26}, Hover{178, 180, -1},
        Hover{300, 174, -1}, Hover{300, 194, 8}, Hover{620, 180, -1}}) {
    kmouse->x = h.x;
    kmouse->y = h.y;
    box().CheckIfMouseIsAboveAUsedLetter();
    EXPECT_EQ(box().currentHighlightedUsedLetter, h.letter) << h.x << "," << h.y;
  }
}

TEST_F(PhraseBoxTest, TheBuildTakes62Ticks) {
  for (int call = 1; call <= 61; ++call) {
    box().Logic();
    EXPECT_EQ(box().state, TPhraseBox::stateBuild) << call;
    // Progress goes up by 1/60 per tick starting from 0, so it reaches 1 on the 61st call and the
    // 62nd call switches to normal.
    EXPECT_FLOAT_EQ(box().progress, float(call - 1) / 60.0f);
  }
  box().Logic();
  EXPECT_EQ(box().state, TPhraseBox::stateNormal);
}

TEST_F(PhraseBoxTest, TheGuessButtonOpensTheGuessAndEndsAGoodMatch) {
  box().state = TPhraseBox::stateNormal;
  gameplay->goodMatchCounter = 300.0f;
  // While the screen's buttons are off, the guess button's click is not handled and the round's
  // state stays the same.
  states->disableButtons = 1;
  guessButton->clickNext = 1;
  box().Logic();
  EXPECT_EQ(guessButton->manages, 0) << "not while the buttons are off";
  EXPECT_EQ(gameplay->state, TGamePlay::stateNormal);
  states->disableButtons = 0;
  guessButton->clickNext = 1;
  box().Logic();
  // A handled click starts guessing, sets up the guess box once and zeroes the good-match counter.
  EXPECT_EQ(gameplay->state, TGamePlay::stateGuessing);
  EXPECT_EQ(guess->inits, 1);
  EXPECT_EQ(gameplay->goodMatchCounter, 0.0f);
}

TEST_F(PhraseBoxTest, TilesAreDrawnWhereTheLettersFly) {
  // Each tile picture is given a 17 by 17 image so the draws can be told apart by picture.
  for (auto& picture : imgPhrase) picture = platform::Image::create(17, 17);
  box().state = TPhraseBox::stateNormal;
  box().phrase = std::string(30, 'a') + " bcd";  // 34 characters: 40 px further left
  box().usedLetters[1] = 1;
  clearDraws();
  box().DrawPhrase();
  std::vector<std::pair<float, const platform::Image*>> tiles;
  auto tile = [](float x, int n) {
    return std::make_pair(x, static_cast<const platform::Image*>(imgPhrase[size_t(n)].get()));
  };
  for (const platform::DrawCall& call : draws())
    if (call.kind == platform::DrawCall::Kind::Image && !call.partOfText)
      tiles.emplace_back(call.x, call.image);
  // The blank at place 30 draws no tile, so 34 characters give 33 tiles and each tile after the
  // blank sits one step of 17 px past its index.
  ASSERT_EQ(tiles.size(), 33u) << "no tile for the blank";
  EXPECT_EQ(tiles[0], tile(79.0f, 0));
  // A used letter n is drawn with picture n + 1, so "b" uses picture 2. A hidden letter, like "c"
  // or an unused "a", uses picture 0.
  EXPECT_EQ(tiles[30], tile(79.0f + 17 * 31, 2)) << "b shows";
  EXPECT_EQ(tiles[31], tile(79.0f + 17 * 32, 0)) << "c hidden";
  // The pictures are reset to empty so later tests start without them.
  for (auto& picture : imgPhrase) picture = nullptr;
}

}  // namespace
