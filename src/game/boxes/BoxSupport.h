// What the play-screen boxes share: the current player's record, the pooled
// sounds they play and the text-table lines they show.
#pragma once

#include <memory>
#include <string>

class TGameChannel;
class TSaveData;

// The current player's record of the game, or none without a player.
TSaveData* PlayerRecord();
// The bank's sound in the next free pooled channel at volume 1, pan 0; the
// channel used, or none when none was free.
std::shared_ptr<TGameChannel> PlayPooledSound(const std::string& name);
// The text-table entry; empty when it is missing.
std::string BoxText(const std::string& key);
