// The fixture of the publisher tests: the widget fixture (headless drawing,
// an application object in a temporary folder, 5 ms ticks with Delta 1,
// small pictures and sounds of its own) plus what the publisher takes from
// start-up: the main image bank, the sound bank with the button sounds, the
// image fonts and the click tracker.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/GuiFixture.h"
#include "platform/Draw.h"
#include "platform/Events.h"

class PublisherTest : public GuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A picture in the graphics folder, filed into `images` under its name
  // (handle at its centre, as the game's bank loads them).
  void bankPicture(const std::string& name, int w, int h);
  // The draws of what the bank holds under the name.
  std::vector<platform::DrawCall> drawsOfBank(const std::string& name) const;
  // kmouse's update as the game object's tick runs it, at the clock `now`;
  // then the next tick's drain of the events begins.
  void clickTick(int now);
};

// A renderer that records like the headless one and, at the given present,
// posts a mouse press (or the events given; At adds more at a later one):
// input that arrives while a blocking loop runs.
class PressAtPresent : public platform::HeadlessRenderer {
 public:
  explicit PressAtPresent(int when, std::vector<platform::Event> events = {
                                        {platform::EventId::MouseDown, 1}}) {
    At(when, std::move(events));
  }
  PressAtPresent& At(int when, std::vector<platform::Event> events) {
    schedule_.emplace_back(when, std::move(events));
    return *this;
  }
  int presents() const { return seen_; }
  void present(int sync) override;

 private:
  std::vector<std::pair<int, std::vector<platform::Event>>> schedule_;
  int seen_ = 0;
};
