// The widget fixture is shared with the GUI tests.
#include "gui/GuiFixture_support.cpp"

#include "PublisherFixture.h"

#include "core/TSoundBank.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "platform/Events.h"
#include "platform/ImageFont.h"
#include "publisher/QVMouse.h"

// The widget fixture's SetUp runs first; the bank paths set below use its folders.
void PublisherTest::SetUp() {
  GuiTest::SetUp();
  images = std::make_shared<TImageBank>();
  // The image bank reads from the graphics folder; below, ::sounds is the global sound bank while
  // the plain sounds is the folder it reads from, and both button sounds are loaded before any
  // test runs.
  images->SetPath(graphics);
  ::sounds = std::make_shared<TSoundBank>();
  ::sounds->SetPath(sounds);
  ::sounds->Load("buttonMO", 1, 1, "", 0);
  ::sounds->Load("buttonclick", 1, 1, "", 0);
  // One built-in image font is shared by all six font globals, so text of any size measures the
  // same.
  const auto font = platform::ImageFont::builtIn();
  FontCalibri14 = FontCalibri16 = FontCalibri18 = FontCalibri20 = FontCalibri25 =
      FontCalibri34 = font;
  // A fresh click tracker for each test, so no click history carries over.
  kmouse = std::make_shared<QVMouse>();
}

// Releases each global SetUp filled, then runs the widget fixture's teardown last, the reverse of
// SetUp.
void PublisherTest::TearDown() {
  kmouse.reset();
  images.reset();
  ::sounds.reset();
  FontCalibri14 = FontCalibri16 = FontCalibri18 = FontCalibri20 = FontCalibri25 =
      FontCalibri34 = nullptr;
  GuiTest::TearDown();
}

// The file is written before Load so the bank finds it in the graphics folder.
void PublisherTest::bankPicture(const std::string& name, int w, int h) {
  writePicture(name + ".png", w, h);
  images->Load(name, "", -1, 1);
}

std::vector<platform::DrawCall> PublisherTest::drawsOfBank(const std::string& name) const {
  TGameImagePtr picture = images->Find(name);
  return drawsOf(picture ? picture->image.get() : nullptr);
}

void PublisherTest::clickTick(int now) {
  kmouse->UpdateMouseClicksAt(now);
  Game->Mouse->StartDrain();  // what comes next comes in the next tick's drain
}

// The count goes up before the schedule is read, so a `when` of 1 means the first present; every
// entry with that count posts all its events in order. Example: PressAtPresent(3) posts its
// default MouseDown during the third present.
void PressAtPresent::present(int sync) {
  HeadlessRenderer::present(sync);
  ++seen_;
  for (const auto& [when, events] : schedule_)
    if (when == seen_)
      for (const platform::Event& event : events) platform::postEvent(event);
}
