/*
 * Runs the panel that closes a round, in one of three states set at Init: round end, all rounds
 * done, or game over. Draw counts statistics up in stages kept in SumCounter: tries bonus (0),
 * phrase bonus (1), round points (2). Logic then runs the score box's pending points into the
 * score (3), stops the statistics sound (4) and rests at 5. The button or Enter closes the panel:
 * Bank settles the score, then a round end deals the next round while the other states end the
 * game.
 */
#include "game/boxes/TVictoryBox.h"

#include <algorithm>

#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TGameChannel.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TState.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "gui/TButton.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "profiles/TSaveData.h"
#include "publisher/qcDialogs.h"
#include "publisher/qcText.h"
#include "startup/Particles.h"
#include "util/Globals.h"
#include "util/ccStrings.h"

namespace {

constexpr int kTriesBonus = 350;  // per try left
constexpr int kPhraseBonus = 800;
constexpr float kGameOverTicks = 600.0f;

// The search resumes past the inserted text, so a replacement that contains the searched text
// cannot loop.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Solved phrases of all played, in whole percent (truncated).
int PercentSolved(const TSaveData& record) {
  // The sum and the product are taken as long long so that large counts do not overflow int.
  const long long all = (long long)record.numPhrasesSolved + record.numPhrasesFailed;
  if (all == 0) return 0;
  // 3 solved and 4 failed gives 300 / 7 = 42 percent.
  return int((long long)record.numPhrasesSolved * 100 / all);
}

}  // namespace

TVictoryBox::TVictoryBox() : posx(ScreenWidth / 2) {}

int TVictoryBox::Init(int gameOver) {
  TSaveData* record = PlayerSaveData();
  // Game over is checked last, so it overrides the last round's end.
  if (record && record->currentRound == record->totalRounds) state = stateGameEnd;
  if (gameOver != 0) state = stateGameOver;
  const bool roundEnd = state == stateRoundEnd;
  const std::string picture = roundEnd ? "nextphrase" : "guessok";
  // A round end gets the "nextphrase" button 211 pixels below posy; the other states get "guessok"
  // at 220.
  btnButton = qcMakeButton(picture, picture + "MO", 0, 0, 1);
  btnButton->x = float(posx - btnButton->w / 2);
  btnButton->y = float(posy + (roundEnd ? 211 : 220));
  StatisticsCounter = 0;
  SumCounter = 0;
  // The channel is kept so that StopSound can cut the sound once counting ends or the panel
  // closes.
  printSoundChannel = PlayPooledSound("statsscreen");
  return 0;
}

int TVictoryBox::Logic() {
  if (gameplay && gameplay->phrasebox) gameplay->phrasebox->VictoryLogic();
  TScoreBox* scores = gameplay ? gameplay->scorebox.get() : nullptr;
  // Stage 3 runs the score box one tick per Logic until nothing is pending.
  if (SumCounter == 3) {
    if (scores) scores->Logic();
    if (!scores || scores->scoreadder <= 0) SumCounter = 4;
  }
  if (SumCounter == 4) {
    StopSound();
    SumCounter = 5;
  }
  if (btnButton) btnButton->Manage();
  const bool clicked = btnButton && btnButton->Clicked != 0;
  // Either the button or Enter closes, as a normal close rather than a leave.
  if (clicked || KeyHit(platform::KEY_ENTER) != 0) Close(false);
  return 0;
}

int TVictoryBox::Draw() {
  DrawBankPicture(imagesGameplay, "victorybox", float(posx), float(posy + 62));
  if (btnButton) btnButton->Draw();
  if (gameplay && gameplay->phrasebox) gameplay->phrasebox->DrawQuote();
  const int top = posy - 65;
  const int gap = 25;
  if (state == stateGameOver) {
    DrawGameOver(top, gap);
  } else if (state == stateGameEnd) {
    DrawGameEnd(top, gap);
  } else {
    DrawRoundEnd(top, gap);
  }
  return 0;
}

int TVictoryBox::DrawStatistics(int top, int gap) {
  TSaveData* record = PlayerSaveData();
  if (!record) return 0;
  const int tries = record->triesLeft;
  // Zero or negative tries give no bonus.
  const int triesBonus = tries > 0 ? kTriesBonus * tries : 0;
  const int pending = gameplay && gameplay->scorebox ? gameplay->scorebox->scoreadder : 0;
  const int roundScore = gameplay && gameplay->scorebox ? gameplay->scorebox->roundScore : 0;
  const int score = gameplay && gameplay->scorebox ? gameplay->scorebox->score : 0;
  int y = top - 5;

  // Rows 1 to 3 count up one after another; a row with nothing to count
  // passes its stage on at once.
  int value = 0;
  if (SumCounter == 0 && tries > 0) {
    // The bonus counts up at a thirtieth of itself per unit of Delta. With 4 tries the bonus is
    // 1400 and the rate is 46, so at Delta 1 it takes 31 ticks.
    value = Tally(kTriesBonus * tries / 30, triesBonus);
  } else {
    value = triesBonus;
    // With no tries the row shows 0 and stage 0 passes at once.
    if (SumCounter == 0) SumCounter = 1;
  }
  std::string label = ReplaceAll(GameTextString("Number Of Tries Left"), "AAA", std::to_string(tries));
  DrawRow(ReplaceAll(label, "BBB", std::to_string(kTriesBonus)), std::to_string(value), y);
  y += gap;

  // The phrase bonus counts up only while the score box has points pending. At 26 a unit, 800
  // takes 31 ticks at Delta 1.
  if (SumCounter == 1 && pending > 0) {
    value = Tally(26, kPhraseBonus);
  } else {
    // Once past stage 0 the row shows the full 800, but only when tries remain.
    value = SumCounter > 0 && tries > 0 ? kPhraseBonus : 0;
    if (SumCounter == 1) SumCounter = 2;
  }
  DrawRow(GameTextString("Phrase Solved Score"), std::to_string(value), y);
  y += gap;

  if (SumCounter == 2 && roundScore > 0) {
    // At least a point a step, so that a round of under 10 points still ends.
    value = Tally(std::max(1, roundScore / 10), roundScore);
  } else {
    // The round points appear only from stage 2 on; before that the row shows 0.
    value = SumCounter > 1 ? roundScore : 0;
    if (SumCounter == 2) SumCounter = 3;
  }
  DrawRow(GameTextString("Total Points Round"), std::to_string(value), y);
  y += gap;

  DrawRow(GameTextString("Score Total"), std::to_string(score), y);
  // The "triesgreat" picture shows only with more than 12 tries.
  if (tries > 12) DrawBankPicture(images, "triesgreat", 590, 268);
  y += gap + gap / 2;

  DrawRow(GameTextString("Total Phrases Solved"), std::to_string(record->numPhrasesSolved), y);
  y += gap;
  DrawRow(GameTextString("Total Words Made"), std::to_string(record->numWords), y);
  y += gap;
  DrawRow(GameTextString("Percent Phrases Solved"), std::to_string(PercentSolved(*record)) + " %", y);
  y += gap;
  DrawRow(GameTextString("Longest Word"), record->longestWord, y);
  y += gap;
  DrawRow(GameTextString("Best Word"), record->bestWord, y);
  y += gap;
  DrawRow(GameTextString("Average Word Length"), ccRoundFloatToString(record->averageWordLength, 2), y);
  return 0;
}

int TVictoryBox::DrawRoundEnd(int top, int gap) {
  DrawPanel(phraseWasWrong != 0 ? "Wrong Phrase" : "Level Clear", top, gap);
  return 0;
}

int TVictoryBox::DrawGameOver(int top, int gap) {
  DrawPanel("Game Over", top, gap);
  return 0;
}

int TVictoryBox::DrawGameEnd(int top, int gap) {
  DrawPanel("All Rounds Completed", top, gap);
  return 0;
}

void TVictoryBox::DrawPanel(const std::string& titleKey, int top, int gap) {
  if (gameplay && gameplay->phrasebox) gameplay->phrasebox->DrawCompletePhrase();
  // Without a saved record only the phrase is drawn.
  if (!PlayerSaveData()) return;
  qcDrawBitmapText(GameTextString(titleKey), float(posx), float(posy - 120), BitMapFont25, 1, 0, 1, 0);
  DrawStatistics(top, gap);
}

void TVictoryBox::DrawRow(const std::string& label, const std::string& value, int y) const {
  qcDrawBitmapText(label, float(posx - 170), float(y), BitMapFont20, 0, 0, 1, 0);
  qcDrawBitmapText(value, float(posx + 105), float(y), BitMapFont20, 0, 0, 1, 0);
}

int TVictoryBox::Tally(int rate, int target) {
  StatisticsCounter = int(float(StatisticsCounter) + float(rate) * Delta);
  // On reaching the target the stage advances and the counter restarts at 0 for the next row.
  if (StatisticsCounter < target) return StatisticsCounter;
  ++SumCounter;
  StatisticsCounter = 0;
  return target;
}

void TVictoryBox::StopSound() {
  if (Game && Game->Channels) Game->Channels->StopGameChannel(printSoundChannel);
}

void TVictoryBox::Close(bool leaving) {
  // Banking first puts any points still pending into the score, even when counting was cut short.
  Bank();
  if (!gameplay) return;
  if (state == stateRoundEnd) {
    NextRound();
  } else if (leaving) {
    // No applause and no wait: the round controller's leaving records the
    // game's end at once.
    gameplay->state = TGamePlay::stateGameOver;
    gameplay->gameOverTimer = 0.0f;
  } else {
    EndGame();
  }
}

void TVictoryBox::Leave() { Close(true); }

void TVictoryBox::Bank() {
  SumCounter = 0;
  if (gameplay && gameplay->scorebox) {
    TScoreBox& scores = *gameplay->scorebox;
    // The pending points are added at once and the round total is cleared for the next round.
    scores.score += scores.scoreadder;
    scores.scoreadder = 0;
    scores.roundScore = 0;
  }
  StopSound();
}

void TVictoryBox::NextRound() {
  TGamePlay& round = *gameplay;
  // A mixed game alternates boards: an odd count deals the large board and an even count the small
  // one, and the count then rises. Count 1 gives large, then 2 gives small.
  if (round.isModeMixed > 0) {
    if (round.isModeMixed % 2 == 0) {
      round.letterbox = std::make_shared<TLetterBoxSmall>();
      round.currentMode = TGamePlay::modeSmall;
    } else {
      round.letterbox = std::make_shared<TLetterBoxLarge>();
      round.currentMode = TGamePlay::modeLarge;
    }
    ++round.isModeMixed;
  }
  if (round.letterbox) round.letterbox->Shuffle();
  // The last round's word must not carry its verdict into the new board.
  if (round.currentword) round.currentword->ClearWord();
  // The new phrase is read before the phrase box is cleared and set to build.
  if (round.phrasebox) round.phrasebox->ReadNewPhrase(0);
  round.state = TGamePlay::stateNormal;
  if (round.phrasebox) {
    round.phrasebox->Clear();
    round.phrasebox->state = TPhraseBox::stateBuild;
  }
  if (TSaveData* record = PlayerSaveData()) {
    // Checked before the increment: once the round that ended is past the third, the tries-left
    // picture stays off.
    if (record->currentRound > 3) round.ShowTriesLeftMessage = 0;
    ++record->currentRound;
    record->triesLeft = round.GetNumberOfStartingTries();
  }
  // A fresh effect box is made, so no flight from the last round lands in the new one.
  round.effectBox = std::make_shared<TEffectBox>();
  if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
  if (states) states->IncreaseMusicAgain = 1;
}

void TVictoryBox::EndGame() {
  gameplay->state = TGamePlay::stateGameOver;
  if (states) states->StartFinished();
  VictoryParticles = std::make_shared<TParticleList>();
  PlayPooledSound("applause");
  // The game over state holds for 600 ticks, while a leave sets the timer to 0.
  gameplay->gameOverTimer = kGameOverTicks;
}
