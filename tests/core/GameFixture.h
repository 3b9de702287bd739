// A fixture for the game core and the helpers: the headless platform, a
// fresh home of temporary folders (the per-user and shared data folders, and
// an install tree whose share folder holds the data), the program's globals
// as the entry makes them, and a new application object.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TGame.h"
#include "core/ccInput.h"
#include "platform/Audio.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "program/ProgramEntry.h"
#include "publisher/TQuorvaneGame.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

namespace testsupport {

// A channel that remembers what it was asked and plays while told to.
class FakeChannel : public platform::Channel {
 public:
  void stop() override {
    stopped = true;
    isPlaying = false;
  }
  void setPaused(bool p) override {
    if (!stopped) paused = p;
  }
  void setVolume(float v) override {
    if (stopped) return;
    volume = v;
    volumes.push_back(v);
  }
  void setPan(float p) override { pan = p; }
  void setRate(float r) override { rate = r; }
  void setDepth(float) override {}
  bool playing() const override { return isPlaying && !stopped; }

  bool isPlaying = false;
  bool stopped = false;
  bool paused = true;
  float volume = -1;
  std::vector<float> volumes;
  float pan = 0;
  float rate = 1;
};

inline std::shared_ptr<FakeChannel> MakeFakeChannel(bool playing = false) {
  auto channel = std::make_shared<FakeChannel>();
  channel->isPlaying = playing;
  return channel;
}

// A short 16-bit mono PCM WAV.
inline std::string WavBytes(int samples = 441) {
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 255);
  };
  std::string s = "RIFF";
  le(s, uint32_t(36 + samples * 2), 4);
  s += "WAVEfmt ";
  le(s, 16, 4);
  le(s, 1, 2);
  le(s, 1, 2);
  le(s, 22050, 4);
  le(s, 44100, 4);
  le(s, 2, 2);
  le(s, 16, 2);
  s += "data";
  le(s, uint32_t(samples * 2), 4);
  for (int i = 0; i < samples; ++i) le(s, uint32_t(int16_t((i % 50) * 400)), 2);
  return s;
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // OpenAL Soft's silent output: the audio starts, quietly, on any machine.
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_CONF", "/dev/null", 1);
    platform::init(platform::Backend::Headless);
    platform::createDir(home.path() + "bin", false);
    platform::overrideUserDataDir(home.path() + "user");
    platform::overrideSharedDataDir(home.path() + "shared");
    platform::overrideExecutableDir(home.path() + "bin/");
    ProgramStartUp();
    platform::setAutoMidHandle(false);
    ccGraphicalErrors = 0;
    DebugInt = 0;
    ExitStatus = 0;
    Game = std::make_shared<TQuorvaneGame>();
    Game->FixedRateLogic->Create();
    Game->FixedRateLogic->Init();
    StartTime = platform::millisecs() - 10000;  // past the start-up grace
  }

  void TearDown() override {
    Game.reset();
    platform::shutdown();
    platform::overrideUserDataDir("");
    platform::overrideSharedDataDir("");
    platform::overrideExecutableDir("");
    ccGraphicalErrors = 1;
    ccPolledInputState = 0;
  }

  // The read-only data folder of the install tree.
  std::string DataDir() const { return home.path() + "share/quillmark/data/"; }
  // The writable folder a first start chooses.
  std::string WritableDir() const { return home.path() + "user/Quorvane Games/Quillmark/"; }

  // The framework part of start-up: folders, crash markers, settings, audio.
  void StartFramework() {
    Game->FullScreen = 1;
    Game->MusicSetVolume(50, 0);
    Game->SoundSetVolume(50, 0);
    Game->DataInAppBundle = 1;
    Game->SetSubPathWrapper("Quorvane Games/" + GAMENAME, 0);
    Game->CheckGoodExit();
    Game->Init(0, 0);
  }

  static void Post(platform::EventId id, int data = 0, int x = 0, int y = 0) {
    platform::postEvent(platform::Event{id, data, x, y});
  }
  static void PressKey(int code) { Post(platform::EventId::KeyDown, code); }
  static void ReleaseKey(int code) { Post(platform::EventId::KeyUp, code); }

  platform::HeadlessRenderer* Recorder() const { return platform::headlessRenderer(); }

  TempDir home;
};

}  // namespace testsupport
