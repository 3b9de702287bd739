/*
 * Thin wrappers over global game objects, each answering null or empty when the object it reads is
 * absent, so callers test the result instead of the globals.
 */
#include "game/boxes/BoxSupport.h"

#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gfx/TGameText.h"
#include "profiles/QVProfile.h"

TSaveData* PlayerRecord() { return currentProfile ? currentProfile->savedata.get() : nullptr; }

std::shared_ptr<TGameChannel> PlayPooledSound(const std::string& name) {
  // Any one of the bank, the game or its channel set missing means no sound and a null channel.
  if (!sounds || !Game || !Game->Channels) return nullptr;
  std::shared_ptr<TGameSound> sound = sounds->Find(name);
  if (!sound) return nullptr;
  return Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

std::string BoxText(const std::string& key) { return GameText ? GameText->FindString(key) : ""; }
