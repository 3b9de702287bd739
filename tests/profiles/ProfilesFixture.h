// The fixture of the player and score tests: the publisher fixture (headless
// drawing, an application object in a temporary folder, button pictures and
// sounds of its own) with a profile folder, the settings file and the change
// marker in that temporary folder, the text-table entries the players and
// scores show, and the players' globals as a fresh program has them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profiles/TPlayerManager.h"
#include "profiles/TSavedGame.h"
#include "publisher/PublisherFixture.h"

class ProfilesTest : public PublisherTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The profile folder, with its slash.
  std::string profiles;
  // A file of the profile folder, whole; "" when missing.
  std::string readProfileFile(const std::string& name) const;
  void writeProfileFile(const std::string& name, const std::string& bytes);
  bool profileFileExists(const std::string& name) const;
  // The permission bits of a file of the profile folder.
  unsigned profileFileMode(const std::string& name) const;
  // The names in the profile folder, sorted.
  std::vector<std::string> profileFolder() const;
  // The settings file's value for the key, "" when missing.
  std::string setting(const std::string& key) const;

  // One tick of a dialog with a press on a button of its menu, with a key
  // going down, or with a press on a row of a chooser's list.
  int clickButton(TDialog& dialog, const char* name);
  int key(TDialog& dialog, int code);
  int clickRow(TPlayerManager& chooser, int row);
  // The pictures and the message box a chooser and its prompt show.
  void chooserPictures();

  // Makes the named player current as the title screen does, hooks and all,
  // without loading it.
  void makeCurrent(const std::string& name);
  // Installs running-game hooks that hand out `captured` and keep what is
  // restored, as the round controller does while it exists.
  void runGame(int earnedScore);
  TSavedGame captured;
  std::vector<TSavedGame> restored;
  int drops = 0;
};

// A text-table entry's text as the fixture's table holds it.
std::string Text(const std::string& key);
