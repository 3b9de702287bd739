/*
 * Builds pool entries around a newly allocated driver channel; Kill stops that channel and drops
 * the handle.
 */
#include "core/TGameChannel.h"

std::shared_ptr<TGameChannel> TGameChannel::Create() {
  auto channel = std::make_shared<TGameChannel>();
  channel->Channel = platform::allocChannel();
  return channel;
}

int TGameChannel::Kill() {
  if (Channel) Channel->stop();
  Channel = nullptr;
  return 0;
}
