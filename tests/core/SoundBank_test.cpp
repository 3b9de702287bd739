// Named sounds, the sound bank, and the ambient set, counters and flasher
// that play through the pool.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/TAmbientSounds.h"
#include "core/TChannelArray.h"
#include "core/TCounter.h"
#include "core/TFlasher.h"
#include "core/TSoundBank.h"

namespace {

class SoundBankTest : public testsupport::GameFixture {
 protected:
  // The same wav bytes are written under several names, including a subfolder and a folder with a
  // dot, so name handling can be checked without real audio.
  void SetUp() override {
    GameFixture::SetUp();
    Game->DataPrefix = home.path();
    folder = home.path() + "data/sound/";
    for (const char* file : {"win.ogg", "win.wav", "buttonclick.wav", "sub/pop.wav",
                             "v1.2/beep.wav", "pick0.ogg", "pick1.ogg", "pick2.ogg"})
      testsupport::WriteText(folder + file, testsupport::WavBytes());
    // SetPath stores the folder with a trailing slash, which LoadingAndFinding checks against
    // folder.
    bank.SetPath(home.path() + "data/sound");
  }
  TSoundBank bank;
  std::string folder;
};

TEST_F(SoundBankTest, LoadingAndFinding) {
  EXPECT_EQ(bank.Path, folder);
  bank.Load("win.ogg", 1, 1, "", 0);
  // Names are looked up regardless of case and stored upper-case, as "FANCY" and "PICK2" show.
  for (const char* name : {"win", "Win", "WIN"}) EXPECT_NE(bank.Find(name), nullptr) << name;
  // Without an extension Load looks for a .wav, as the "Gone.wav" error in the next test shows.
  bank.Load("buttonclick", 1.2f, 0.5f, "", 0);
  auto click = bank.Find("BUTTONCLICK");
  EXPECT_FLOAT_EQ(click->pitch, 1.2f);
  EXPECT_FLOAT_EQ(click->volume, 0.5f);
  bank.Load("sub/pop", 1, 1, "", 0);
  // A sound is named after its file, without the folder it sits in.
  EXPECT_NE(bank.Find("pop"), nullptr);
  bank.Load("v1.2/beep", 1, 1, "", 0);  // a dot in a folder is no extension
  EXPECT_NE(bank.Find("beep"), nullptr);
  // The fourth argument, when not empty, gives the sound its name in place of the file's.
  bank.Load("Win.OGG", 1, 1, "Fancy", 0);  // lower-cased below the data folder
  EXPECT_EQ(bank.Find("fancy")->name, "FANCY");
  auto first = bank.Find("win");
  bank.Load("win.wav", 1, 1, "", 0);  // the second replaces the first
  EXPECT_NE(bank.Find("win"), first);
  TSoundBank empty;
  empty.SetPath("");
  EXPECT_EQ(empty.Path, "/");
}

TEST_F(SoundBankTest, MissingNamesAndFilesAreFatal) {
  try {
    bank.Find("nope");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Sound 'NOPE' was not found in the SoundBank");
  }
  try {
    bank.Load("Gone", 1, 1, "", 0);
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading sample " + folder + "Gone.wav");
  }
  // With ShowErrors at 0 a missing name gives nullptr instead of throwing; it is set back to 1 for
  // the tests that follow.
  ShowErrors = 0;
  EXPECT_EQ(bank.Find("nope"), nullptr);
  ShowErrors = 1;
}

TEST_F(SoundBankTest, AmbientSet) {
  Game->ChannelsCreate(4);
  TAmbientSounds ambient;
  // Fill loads pick0 to pick2 with the given extension, one sound per number.
  ambient.Fill(folder + "pick", 3, ".ogg");
  EXPECT_EQ(ambient.TotalSounds, 3);
  EXPECT_EQ(ambient.Sounds[2]->name, "PICK2");
  // Adding past MAX_SOUNDS stops at the cap instead of growing the set.
  for (int i = 0; i < 30; ++i) ambient.AddSound(ambient.Sounds[0]);
  EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
  ambient.Init(3, 100);  // shorter than a tick: a draw at every tick
  EXPECT_EQ(ambient.SoundCounterMax, 0);
  Game->FixedRateLogic->SetDelta(1.0f);
  // played counts channels whose OriginalVolume is 1.0, after all were set to 0 first, so it
  // counts the sounds Manage just started.
  auto played = [&] {
    int n = 0;
    for (auto& channel : Game->Channels->Items) n += channel->OriginalVolume == 1.0f;
    return n;
  };
  for (auto& channel : Game->Channels->Items) channel->OriginalVolume = 0;
  ambient.Manage();
  EXPECT_EQ(played(), 1);
  ambient.Kill();
  ambient.Manage();  // an emptied set plays nothing and reads nothing past it
  EXPECT_EQ(played(), 1);
}

TEST_F(SoundBankTest, CountersAndFlasher) {
  Game->FixedRateLogic->SetDelta(1.0f);
  // 1000 ms at 5 ms a tick is 200 ticks, so Manage answers nonzero first on its 200th call.
  auto counter = TCounter::Create(1000, 1);
  EXPECT_EQ(counter->CounterLength, 200);
  int ticks = 0;
  while (counter->Manage() == 0 && ticks < 1000) ++ticks;
  EXPECT_EQ(ticks + 1, 200);
  EXPECT_FLOAT_EQ(counter->GetRatio(), 0);
  EXPECT_EQ(counter->Active, 0);
  // A counter created with 0 as its second argument never answers nonzero.
  EXPECT_EQ(TCounter::Create(1000, 0)->Manage(), 0);
  // 3 ms is under one 5 ms tick, so the length rounds to 0 and the counter never ends.
  auto tiny = TCounter::Create(3, 1);  // under one tick: never ends
  EXPECT_EQ(tiny->CounterLength, 0);
  EXPECT_EQ(tiny->Manage(), 0);
  EXPECT_FLOAT_EQ(tiny->GetRatio(), 0);

  TCounterList list;
  auto shortOne = list.AddNew(10);
  auto longOne = list.AddNew(100);
  // The 10 ms counter lasts 2 ticks, so two Manage calls remove it and leave only the 100 ms one.
  list.Manage(1);
  list.Manage(1);
  ASSERT_EQ(list.Items.size(), 1u);
  EXPECT_EQ(list.Items[0], longOne);

  Game->ChannelsCreate(2);
  auto flasher = TFlasher::Create(100, 10, 10, 0);  // 20 ticks, on 2, off 2
  flasher->FlashSound = std::make_shared<TGameSound>();
  EXPECT_EQ(flasher->DelayEnd, 20);
  std::vector<int> states;
  for (int i = 0; i < 20; ++i) {
    flasher->Manage();
    states.push_back(flasher->FlashState);
  }
  // The first on phase lasts two ticks and each later phase three, alternating off and on.
  EXPECT_EQ(states, (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
  // After its 20 ticks the flasher answers 1 to report it has ended.
  EXPECT_EQ(flasher->Manage(), 1);
  // The 60 ms delay is 12 ticks, past the 10-tick life of 50 ms, so the state stays at 1 until the
  // end.
  auto late = TFlasher::Create(50, 5, 5, 60);  // delay past its life: never blinks
  for (int i = 0; i < 12; ++i) late->Manage();
  EXPECT_EQ(late->FlashState, 1);
  EXPECT_EQ(late->Manage(), 1);
}

}  // namespace
