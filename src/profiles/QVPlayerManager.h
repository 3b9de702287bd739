// The game's player chooser: the framework's chooser, which makes the chosen
// player current in place (currentProfile keeps its object and save data)
// and stays open over a created player.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "profiles/TPlayerManager.h"

class QVPlayerManager : public TPlayerManager {
 public:
  // Called after a player's ".dat" was deleted.
  std::function<int(QVPlayerManager& manager)> CustomDeleteFunction;

  int Manage() override;
  int FillList() override;
  int OKClick() override;
  int CancelClick() override;

  // Not yet started; the last argument is not used.
  static std::shared_ptr<QVPlayerManager> Create(const std::string& caption,
                                                 platform::ImagePtr background, int width,
                                                 int px, int py, int limit,
                                                 const std::string& unused);
};
