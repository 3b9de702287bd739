/*
 * Keeps the score as a shown total plus a pending amount that Logic runs into it at 5 points per
 * unit of Delta, so awards count up on screen. SubmitWord and SubmitPhrase award points and update
 * the player's saved statistics. GetWordScore prices a word by its length and its rare letters.
 * Draw shows the score, the round and the tries left, colouring the tries line yellow at 4 to 6
 * and red with a pulsing glow at 1 to 3.
 */
#include "game/boxes/TScoreBox.h"

#include "core/TGame.h"
#include "game/boxes/TGlow.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "platform/Draw.h"
#include "profiles/TSaveData.h"
#include "publisher/qcText.h"

namespace {

// Rare letters add 1 to a word's bonus, very rare ones 2.
int LetterBonus(char c) {
  switch (c) {
    case 'f': case 'h': case 'k': case 'v': case 'w': case 'y':
      return 1;
    case 'j': case 'q': case 'x': case 'z':
      return 2;
    default:
      return 0;
  }
}

// One line of the score box: an entry with its number, shadowed only while
// nothing dims the play screen.
void DrawField(const std::string& text, float x, float y) {
  qcDrawBitmapText(text, x, y, BitMapFont25, 0, 0, ScreenFadeCounter == 1.0f ? 1 : 0, 0);
}

}  // namespace

// The glow turns 0.4 degrees a tick over 0..360, so a full cycle takes 900 ticks. Its absolute
// sine peaks at 0.9 twice in each cycle.
TScoreBox::TScoreBox() : TriesGlow(TGlow::Create(0.4f, 0.9f, 0.0f, 360.0f)) {}

int TScoreBox::Clear() {
  score = 0;
  scoreadder = 0;
  roundScore = 0;
  return 0;
}

int TScoreBox::SubmitWord(const std::string& word) {
  if (TSaveData* record = PlayerSaveData()) {
    // A tie keeps the older best word.
    if (record->bestWord.empty() || GetWordScore(word) > GetWordScore(record->bestWord))
      record->bestWord = word;
    if (word.size() > record->longestWord.size()) record->longestWord = word;
    // This is a running mean: an average of 4.0 over 3 words plus a 7-letter word gives (12 + 7) /
    // 4 = 4.75.
    record->averageWordLength =
        float((double(record->averageWordLength) * record->numWords + double(word.size())) /
              double(record->numWords + 1));
    ++record->numWords;
  }
  const int points = GetWordScore(word);
  IncreaseScore(points);
  if (gameplay) {
    const int hits = gameplay->phrasebox ? gameplay->phrasebox->countHits : 0;
    // The message starts for a word worth over 400 points or when the phrase box counts at least 3
    // hits.
    if (points > 400 || hits >= 3) gameplay->goodMatchCounter = 420.0f;
  }
  return 0;
}

int TScoreBox::SubmitPhrase(int solved) {
  TSaveData* record = PlayerSaveData();
  if (record) {
    if (solved != 0) {
      ++record->numPhrasesSolved;
    } else {
      ++record->numPhrasesFailed;
    }
  }
  // With 4 tries left the award is 800 + 1400 = 2200.
  IncreaseScore(800);
  IncreaseScore(350 * (record ? record->triesLeft : 0));
  return 0;
}

int TScoreBox::GetWordScore(const std::string& word) {
  if (word.size() < 3) return 0;
  int bonus = 0;
  for (char c : word) bonus += LetterBonus(c);
  // "cat" scores 130. "quiz" has length 4 and bonus 2 + 2, so it scores 130 + 120 + 480 = 730.
  const int points = 130 + 120 * (int(word.size()) - 3) + 120 * bonus;
  return points < 0 ? 0 : points;
}

int TScoreBox::IncreaseScore(int points) {
  scoreadder += points;
  roundScore += points;
  return 0;
}

int TScoreBox::Logic() {
  TriesGlow->Logic();
  if (scoreadder > 0) {
    // The step is truncated: Delta 1 gives 5, but Delta 0.1 gives 0, and nothing moves that tick.
    const int step = int(5.0f * Delta);
    if (scoreadder >= step) {
      score += step;
      scoreadder -= step;
    } else {
      score += scoreadder;
      scoreadder = 0;
    }
  }
  return 0;
}

int TScoreBox::Draw() {
  TSaveData* record = PlayerSaveData();
  const int round = record ? record->currentRound : 0;
  const int tries = record ? record->triesLeft : 0;
  platform::setAlpha(ScreenFadeCounter);
  DrawField(GameTextString("Score Field") + std::to_string(score), 9, 5);
  std::string roundLine = GameTextString("Round Field") + std::to_string(round);
  if (NumRounds > 0) roundLine += " / " + std::to_string(NumRounds);
  DrawField(roundLine, 9, 60);

  const std::string triesLine = GameTextString("Tries Left Field") + std::to_string(tries);
  // White is used for more than 6 tries or for none, yellow for 4 to 6, and red for the rest.
  if (tries > 6 || tries == 0) {
    DrawField(triesLine, 584, 60);
  } else if (tries >= 4) {
    platform::setColor(255, 255, 0);
    DrawField(triesLine, 584, 60);
    platform::setColor(255, 255, 255);
  } else {
    platform::setColor(255, 0, 0);
    DrawField(triesLine, 584, 60);
    // The line is drawn a second time with light blending. The grey that Process1 sets is replaced
    // by red plus g in green and blue; a glow of 0.9 gives g = 229.
    TriesGlow->Process1_StartGlow();
    const int g = int(TriesGlow->Glow * 255.0f);
    platform::setColor(255, g, g);
    DrawField(triesLine, 584, 60);
    TriesGlow->Process2_EndGlow();
  }

  // The picture shows only at exactly 10 tries and while gameplay asks for the message.
  if (tries == 10 && gameplay && gameplay->ShowTriesLeftMessage != 0 && imagesGameplay) {
    if (TGameImagePtr picture = imagesGameplay->Find("triesleft"); picture && picture->image)
      platform::drawImage(*picture->image, 700, 146, 0);
  }
  return 0;
}
