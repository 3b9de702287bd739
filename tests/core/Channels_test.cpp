// The sound channel pool and the one road every effect takes.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/TChannelArray.h"
#include "core/TGameSound.h"

namespace {

using testsupport::FakeChannel;

class ChannelPool : public testsupport::GameFixture {
 protected:
  // A pool whose channels are fakes, so tests decide which of them play.
  std::shared_ptr<TChannelArray> Pool(int count) {
    auto pool = TChannelArray::Create(count);
    fakes.clear();
    for (auto& channel : pool->Items) {
      auto fake = testsupport::MakeFakeChannel();
      channel->Channel = fake;
      fakes.push_back(fake);
    }
    return pool;
  }
  int IndexOf(const TChannelArray& pool, const std::shared_ptr<TGameChannel>& channel) {
    for (size_t i = 0; i < pool.Items.size(); ++i)
      if (pool.Items[i] == channel) return int(i) + 1;
    return 0;
  }
  std::vector<std::shared_ptr<FakeChannel>> fakes;
};

TEST_F(ChannelPool, RoundRobinFromTheSecondChannel) {
  auto pool = Pool(16);
  std::vector<int> order;
  for (int i = 0; i < 18; ++i) order.push_back(IndexOf(*pool, pool->GetChannel()));
  std::vector<int> expected;
  for (int i = 2; i <= 16; ++i) expected.push_back(i);
  expected.insert(expected.end(), {1, 2, 3});
  EXPECT_EQ(order, expected);
}

TEST_F(ChannelPool, BusyReservedAndInterruptibleChannels) {
  auto pool = Pool(4);
  // All but the cursor's own channel play: none, although the cursor's
  // channel is free.
  for (int i = 1; i < 4; ++i) fakes[size_t(i)]->isPlaying = true;
  EXPECT_EQ(pool->GetChannel(), nullptr);
  EXPECT_EQ(pool->Current, pool->Items[0]);
  // A channel that may be cut off is handed out while it plays.
  pool->Items[2]->PlayWhenFinished = 0;
  EXPECT_EQ(pool->GetChannel(), pool->Items[2]);
  // A reserved channel is skipped even when silent.
  for (auto& fake : fakes) fake->isPlaying = false;
  pool->Items[3]->Reserved = 1;
  EXPECT_EQ(pool->GetChannel(), pool->Items[0]);
  EXPECT_EQ(Pool(1)->GetChannel(), nullptr);
  EXPECT_EQ(Pool(0)->GetChannel(), nullptr);
}

TEST_F(ChannelPool, StoppingAKeptChannelKeepsTheRingsSize) {
  auto pool = Pool(4);
  auto kept = pool->GetChannel();  // the second
  auto keptFake = fakes[1];
  pool->StopGameChannel(kept);
  EXPECT_TRUE(keptFake->stopped);
  ASSERT_EQ(pool->Items.size(), 4u);
  EXPECT_EQ(IndexOf(*pool, kept), 0);
  EXPECT_EQ(pool->GetChannel(), pool->Items[0]);  // starts again at the first
  EXPECT_EQ(pool->Current, pool->Items[0]);
  // A channel no longer in the pool is only stopped again.
  pool->StopGameChannel(kept);
  EXPECT_EQ(pool->Items.size(), 4u);
  pool->StopGameChannel(nullptr);
  EXPECT_EQ(pool->Items.size(), 4u);
  EXPECT_EQ(pool->ChannelByIndex(0), pool->Items[0]);
  EXPECT_EQ(pool->ChannelByIndex(4), pool->Items[3]);
  EXPECT_EQ(pool->ChannelByIndex(5), nullptr);
  pool->Kill();
  EXPECT_TRUE(pool->Items.empty());
  EXPECT_TRUE(fakes[0]->stopped);
}

TEST_F(ChannelPool, BalancingSharesTheBudget) {
  Game->SoundVolume = 50;
  auto pool = Pool(3);
  pool->MaxVol = 1.5f;
  fakes[0]->isPlaying = true;
  fakes[1]->isPlaying = true;
  pool->Items[0]->OriginalVolume = 1.0f;
  pool->Items[1]->OriginalVolume = 0.8f;
  EXPECT_FLOAT_EQ(pool->BalanceVolumes(1), 0.5f);
  EXPECT_FLOAT_EQ(fakes[0]->volume, 1.0f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(fakes[1]->volume, 0.8f * 0.5f * 0.5f);
  for (auto& fake : fakes) fake->isPlaying = false;
  EXPECT_FLOAT_EQ(pool->BalanceVolumes(0), 1.0f);
}

TEST_F(ChannelPool, PlayingAnEffect) {
  Game->SoundVolume = 50;
  auto pool = Pool(16);
  pool->MaxVol = 16;
  Game->Channels = pool;
  auto sound = std::make_shared<TGameSound>();
  sound->pitch = 1.5f;
  auto used = pool->PlayGameSound(sound, nullptr, 0.8f, 0.25f);
  ASSERT_EQ(used, pool->Items[1]);
  EXPECT_FLOAT_EQ(used->OriginalVolume, 0.8f);
  EXPECT_FLOAT_EQ(sound->volume, 0.8f);  // with the game's budget, the volume asked
  EXPECT_FLOAT_EQ(fakes[1]->volume, 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(fakes[1]->pan, 0.25f);
  EXPECT_FLOAT_EQ(fakes[1]->rate, 1.5f);
  EXPECT_FALSE(fakes[1]->paused);
  // With every channel playing the effect is skipped.
  for (auto& fake : fakes) fake->isPlaying = true;
  EXPECT_EQ(pool->PlayGameSound(sound, nullptr, 1, 0), nullptr);
}

TEST_F(ChannelPool, EffectsOffDuringAFadeAndAgain) {
  Game->SoundVolume = 100;
  auto sound = std::make_shared<TGameSound>();
  auto fake = testsupport::MakeFakeChannel();
  platform::ChannelPtr channel = fake;
  Game->Sound = 0;
  Game->GameSoundPlay(channel, *sound, 0);
  EXPECT_TRUE(fake->volumes.empty());  // untouched
  EXPECT_TRUE(fake->paused);
  Game->Sound = 1;
  Game->GameFade->Active = 1;
  Game->GameFade->Ratio = 0.5f;
  Game->GameSoundPlay(channel, *sound, 0);
  EXPECT_FLOAT_EQ(fake->volume, 0.5f);
  Game->GameFade->Active = 0;
  // A replay while it still plays drops it to 0.1 first.
  fake->isPlaying = true;
  fake->volumes.clear();
  Game->GameSoundPlay(channel, *sound, 0);
  EXPECT_EQ(fake->volumes, (std::vector<float>{0.1f, 1.0f}));
  // Without a channel nothing plays.
  platform::ChannelPtr none;
  Game->GameSoundPlay(none, *sound, 0);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ChannelPool, VolumesAndSwitches) {
  Game->SoundSetVolume(150, 0);
  EXPECT_EQ(Game->SoundVolume, 100);
  auto speech = testsupport::MakeFakeChannel();
  Game->SpeechChannel = speech;
  Game->SpeechSetVolume(40, 0);
  EXPECT_FLOAT_EQ(speech->volume, 0.4f);
  EXPECT_EQ(Game->SpeechOn(), 0);  // already on
  EXPECT_EQ(Game->SpeechOff(), 1);
  EXPECT_TRUE(speech->paused);
  speech->paused = true;
  EXPECT_EQ(Game->SpeechOn(), 1);
  EXPECT_FALSE(speech->paused);
  Game->SpeechOff();
  Game->SpeechStopped = 1;
  speech->paused = true;
  Game->SpeechOn();
  EXPECT_TRUE(speech->paused);  // a finished speech is not resumed
}

TEST_F(ChannelPool, SpeechKeepsOrReplacesWhatPlays) {
  auto speech = testsupport::MakeFakeChannel(true);
  Game->SpeechChannel = speech;
  auto words = std::make_shared<TGameSound>();
  Game->SpeechPlay(words, 0);
  EXPECT_TRUE(speech->volumes.empty());
  Game->SpeechStopped = 1;
  Game->SpeechPlay(words, 1);
  EXPECT_FALSE(speech->paused);
  EXPECT_EQ(Game->SpeechStopped, 0);
}

}  // namespace
