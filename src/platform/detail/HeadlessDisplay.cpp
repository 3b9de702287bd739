// The display of the headless back end: a desktop of 1024 x 768, a window
// that "opens" centred on it without showing anything, and a pointer that is
// where the last posted mouse event put it.
#include "platform/detail/Display.h"
#include "platform/Events.h"

namespace platform::detail {

namespace {

constexpr int kDesktopW = 1024;
constexpr int kDesktopH = 768;

class HeadlessDisplay : public Display {
 public:
  bool desktopSize(int& width, int& height) override {
    width = kDesktopW;
    height = kDesktopH;
    return true;
  }
  bool openGLAvailable() override { return true; }
  bool open(int width, int height, int depth) override {
    open_ = true;
    if (depth != 0) {
      left_ = top_ = 0;
    } else {
      left_ = (kDesktopW - width) / 2;
      top_ = (kDesktopH - height) / 2;
    }
    return true;
  }
  void close() override { open_ = false; }
  void setTitle(const std::string&) override {}
  bool focused() override { return open_; }
  bool clientTopLeft(int& x, int& y) override {
    x = left_;
    y = top_;
    return open_;
  }
  void pointerInPicture(double& x, double& y) override {
    int px = 0, py = 0;
    lastPointer(px, py);
    x = px;
    y = py;
  }
  void setPointerVisible(bool) override {}
  // As with a real pointer, moving it makes a move event.
  void movePointer(int pictureX, int pictureY) override {
    postEvent(Event{EventId::MouseMove, 0, pictureX, pictureY});
  }
  void poll() override {}

 private:
  bool open_ = false;
  int left_ = 0, top_ = 0;
};

}  // namespace

std::unique_ptr<Display> makeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace platform::detail
