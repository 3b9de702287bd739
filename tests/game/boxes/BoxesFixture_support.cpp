// The publisher fixture is shared with the publisher tests.
#include "publisher/PublisherFixture_support.cpp"

#include "BoxesFixture.h"

#include "core/TChannelArray.h"
#include "core/TSoundBank.h"
#include "game/screens/TState.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "profiles/QVProfile.h"
#include "startup/GameInits.h"
#include "gfx/GameArt.h"
#include "startup/Particles.h"

namespace {

// An opaque white image made in memory, with no file behind it; SetUp fills each imgGuess cell
// with one.
platform::ImagePtr MemoryImage(int w, int h) {
  auto image = platform::Image::create(w, h, 1);
  image->setPixels(0, platform::Pixmap(w, h, platform::argb(255, 255, 255, 255)));
  return image;
}

// The text table's entries the boxes show; each names itself.
const char* const kEntries[][2] = {
    {"Score Field", "Score "},
    {"Round Field", "Round "},
    {"Tries Left Field", "Tries "},
    {"Invalid Phrase", "Invalid"},
    {"Enter Phrase Field", "Enter"},
    {"Number Of Tries Left", "AAA tries at BBB"},
    {"Phrase Solved Score", "Solved bonus"},
    {"Total Points Round", "Round points"},
    {"Score Total", "Total"},
    {"Total Phrases Solved", "Phrases solved"},
    {"Total Words Made", "Words made"},
    {"Percent Phrases Solved", "Percent"},
    {"Longest Word", "Longest"},
    {"Best Word", "Best"},
    {"Average Word Length", "Average"},
    {"Wrong Phrase", "Wrong Phrase"},
    {"Level Clear", "Level Clear"},
    {"Game Over", "Game Over"},
    {"All Rounds Completed", "All Rounds Completed"},
};

const char* const kSounds[] = {"statsscreen", "guesswrong", "applause", "revealletter",
                               "awardpoints", "tutprev",    "tutnext"};

}  // namespace

// Records each visible text with the colour, alpha and blend in force at the call. A shadow call
// and the text call after it become one entry.
int RecordingFont::Draw(const std::string& text, double x, double y, uint8_t centre,
                        uint8_t /*right*/, int /*roundX*/, int /*roundY*/, int shadow,
                        int /*vCentre*/) {
  // The shadow pass comes first; it is noted on the text it belongs to.
  if (shadow != 0) {
    // The shadow pass logs nothing. It only marks the next text as shadowed, and several shadow
    // calls in a row still give a single mark.
    shadowPending_ = true;
    return 0;
  }
  DrawnText drawn;
  drawn.text = text;
  drawn.x = x;
  drawn.y = y;
  drawn.centre = centre;
  drawn.shadow = shadowPending_ ? 1 : 0;
  shadowPending_ = false;
  // The drawing state is read from the platform at the call, so tests see the tint the box set
  // just before drawing.
  platform::getColor(drawn.r, drawn.g, drawn.b);
  drawn.alpha = platform::getAlpha();
  drawn.blend = platform::getBlend();
  drawn.font = this;
  log_.push_back(drawn);
  return 0;
}

// The base setup runs first, since the steps below add to its bank and globals. Both fonts log
// into texts. Names in the text table and sound bank are upper-cased on entry, while bankSounds
// keeps the lower-case keys used by plays().
void BoxesTest::SetUp() {
  PublisherTest::SetUp();
  BitMapFont20 = std::make_shared<RecordingFont>(texts);
  BitMapFont25 = std::make_shared<RecordingFont>(texts);
  GameText = std::make_shared<TGameText>();
  for (const auto& entry : kEntries) (*GameText)[platform::toUpper(entry[0])] = {entry[1]};

  imagesGameplay = std::make_shared<TImageBank>();
  imagesGameplay->SetPath(graphics);
  // Each picture is written to the graphics folder before the bank loads it by name.
  for (const char* name : {"guessback", "victorybox", "triesleft"}) {
    writePicture(std::string(name) + ".png", 40, 20);
    imagesGameplay->Load(name, "", -1, 1);
  }
  bankPicture("triesgreat", 40, 20);
  for (auto& cell : imgGuess) cell = MemoryImage(16, 20);
  for (const char* name : {"guessok", "cancelsmall", "skip", "nextphrase", "tutprev",
                           "tutclose", "tutnext"})
    writeButton(name, 100, 30);

  for (const char* name : kSounds) {
    auto sound = countingSound();
    ::sounds->Items[platform::toUpper(name)] = sound;
    bankSounds[name] = sound;
  }
  // Sixteen channels, each given its own fake so tests can inspect what plays on it.
  Game->Channels = TChannelArray::Create(16);
  for (auto& channel : Game->Channels->Items) {
    fakes.push_back(testsupport::MakeFakeChannel());
    channel->Channel = fakes.back();
  }
  ResourcesPath = std::string(QUILL_SHARE_DIR) + "/data/resources/";

  states = std::make_shared<TState>();
  currentProfile = QVProfile::Create("tester");
  // The player starts on round 1 with 20 tries.
  currentProfile->savedata->currentRound = 1;
  currentProfile->savedata->triesLeft = 20;
  NumRounds = 0;
  phraseWasWrong = 0;
  ScreenFadeCounter = 1.0f;
  game = std::make_shared<StubGamePlay>();
  // The Stub classes go into the controller here, which the casts in board(), phrase() and word()
  // depend on.
  game->letterbox = std::make_shared<StubBoard>();
  game->phrasebox = std::make_shared<StubPhraseBox>();
  game->currentword = std::make_shared<StubWord>();
  gameplay = game;
  // Draws made during setup are cleared, so tests count only their own.
  clearDraws();
}

// Resets the globals that SetUp filled before the base teardown runs, so nothing carries into the
// next test.
void BoxesTest::TearDown() {
  gameplay = nullptr;
  game = nullptr;
  currentProfile = nullptr;
  states = nullptr;
  VictoryParticles = nullptr;
  imagesGameplay = nullptr;
  GameText = nullptr;
  BitMapFont20 = BitMapFont25 = nullptr;
  for (auto& cell : imgGuess) cell = nullptr;
  NumRounds = 0;
  phraseWasWrong = 0;
  ScreenFadeCounter = 1.0f;
  PublisherTest::TearDown();
}

TSaveData& BoxesTest::record() { return *currentProfile->savedata; }
// A static_cast with no check: it holds only while the letterbox is the StubBoard that SetUp
// installed.
StubBoard& BoxesTest::board() { return static_cast<StubBoard&>(*game->letterbox); }
StubPhraseBox& BoxesTest::phrase() { return static_cast<StubPhraseBox&>(*game->phrasebox); }
StubWord& BoxesTest::word() { return static_cast<StubWord&>(*game->currentword); }
StubGamePlay& BoxesTest::round() { return *game; }

int BoxesTest::plays(const std::string& name) const {
  auto it = bankSounds.find(name);
  // A name not registered in SetUp counts 0 plays.
  return it == bankSounds.end() ? 0 : it->second->played;
}

// Returns the first match in drawing order. On no match it records a failure and returns an empty
// DrawnText at (0, 0).
DrawnText BoxesTest::textStartingWith(const std::string& prefix) const {
  for (const DrawnText& t : texts)
    if (t.text.rfind(prefix, 0) == 0) return t;
  ADD_FAILURE() << "no text starting with \"" << prefix << "\" was drawn";
  return {};
}

std::vector<platform::DrawCall> BoxesTest::drawsOfGameplay(const std::string& name) const {
  TGameImagePtr picture = imagesGameplay->Find(name);
  // A name missing from the bank is passed to drawsOf as a null image.
  return drawsOf(picture ? picture->image.get() : nullptr);
}
