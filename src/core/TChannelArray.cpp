/*
 * Keeps a pool of game channels that are handed out round robin, and keeps the loudness of the
 * playing ones in balance. GetChannel starts at the channel after Current and skips any channel
 * that is reserved, or that is flagged PlayWhenFinished and is still playing. Before each sound
 * starts, BalanceVolumes scales every pooled channel by min(MaxVol / playing count, 1) times the
 * game's sound level, and Manage reapplies that scaling each time it is called. StopGameChannel
 * swaps a stopped pooled channel for a fresh one at the end of the ring, and Kill stops and
 * empties everything.
 */
#include "core/TChannelArray.h"

#include <algorithm>

#include "core/TGame.h"

namespace {

// A channel with no platform channel behind it counts as not playing.
bool IsPlaying(const TGameChannel& channel) {
  return channel.Channel && channel.Channel->playing();
}

}  // namespace

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
  auto pool = std::make_shared<TChannelArray>();
  for (int i = 0; i < count; ++i) pool->Items.push_back(TGameChannel::Create());
  // Because Current starts at the first item, the first GetChannel on a pool of two or more hands
  // out the second item.
  if (!pool->Items.empty()) pool->Current = pool->Items.front();
  return pool;
}

float TChannelArray::BalanceVolumes(int extra) {
  int n = CountPlaying() + extra;
  float factor = 1.0f;
  // With MaxVol 1.5 and 3 channels playing, the factor is 0.5; with 1 channel playing, 1.5 is
  // capped to 1.
  if (n != 0) factor = std::min(MaxVol / float(n), 1.0f);
  SetVolume(factor);
  return factor;
}

std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(int index) {
  if (Items.empty()) return nullptr;
  // Indices are 1-based: 0 and negative values give the first item, and an index equal to the size
  // gives the last.
  if (index <= 1) return Items.front();
  if (index > int(Items.size())) return nullptr;
  return Items[size_t(index - 1)];
}

int TChannelArray::CountPlaying() {
  int playing = 0;
  for (const auto& channel : Items)
    if (channel && IsPlaying(*channel)) ++playing;
  return playing;
}

std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
  int n = int(Items.size());
  if (n == 0) return nullptr;
  auto at = std::find(Items.begin(), Items.end(), Current);
  // If Current is not in the ring, start is -1; i never equals it, so all n items are tried from
  // index 0.
  int start = at == Items.end() ? -1 : int(at - Items.begin());
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = (i + 1) % n;
    // When Current is found, the scan stops on returning to it, so Current is never handed out
    // again; a one-item pool whose Current is that item answers null.
    if (i == start) break;
    const auto& channel = Items[size_t(i)];
    if (channel->Reserved == 0 && (channel->PlayWhenFinished == 0 || !IsPlaying(*channel))) {
      Current = channel;
      return channel;
    }
  }
  return nullptr;
}

int TChannelArray::Kill() {
  for (auto& channel : Items) {
    if (channel && channel->Channel) channel->Channel->stop();
    if (channel) channel->Channel = nullptr;
  }
  Items.clear();
  Current = nullptr;
  return 0;
}

int TChannelArray::Manage() {
  BalanceVolumes(0);
  return 0;
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(
    const std::shared_ptr<TGameSound>& sound, std::shared_ptr<TGameChannel> channel,
    float volume, float pan) {
  if (!sound) return nullptr;
  if (!channel) channel = GetChannel();
  if (!channel) return nullptr;
  // The unscaled level is stored before balancing, so each later SetVolume pass rescales from it
  // rather than from an already scaled value.
  channel->OriginalVolume = volume;
  // An extra of 1 counts the sound about to start, so it shares the level with the channels
  // already playing.
  sound->volume = volume * BalanceVolumes(1);
  sound->PlayInChannel(channel->Channel, pan);
  return channel;
}

int TChannelArray::SetVolume(float factor) {
  // Example: OriginalVolume 0.8, factor 0.5 and SoundVolume 50 give 0.8 × 0.5 × 0.5 = 0.2.
  float level = Game ? float(Game->SoundVolume) / 100.0f : 1.0f;
  for (const auto& channel : Items)
    if (channel && channel->Channel)
      channel->Channel->setVolume(channel->OriginalVolume * factor * level);
  return 0;
}

int TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
  if (!channel) return 0;
  auto at = std::find(Items.begin(), Items.end(), channel);
  if (channel->Channel) channel->Channel->stop();
  // A channel that is no longer in the pool is only stopped: the ring keeps
  // its size.
  if (at == Items.end()) return 0;
  Items.erase(at);
  auto fresh = TGameChannel::Create();
  Items.push_back(fresh);
  // The fresh channel is the last in the ring, so the next GetChannel wraps round and starts at
  // index 0.
  Current = fresh;
  return 0;
}
