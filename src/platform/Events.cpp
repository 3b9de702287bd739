/*
 * Keeps one queue of events and, while polled input is on, a second record of the same events as
 * key and button counts, held flags, typed characters and the pointer. postEvent is the single way
 * in: it appends to the queue, follows the pointer for detail::lastPointer and feeds record. Every
 * polled read goes through pollForRead, which lets pollSystem run at most once a millisecond.
 * pollSystem checks the end requests before it asks the display for its events.
 */
#include "platform/Events.h"

#include <array>
#include <chrono>
#include <deque>

#include "platform/System.h"
#include "platform/detail/Display.h"

namespace platform {

namespace {

constexpr int kKeys = 256;
// Arrays are indexed by the button number itself, so slot 0 is never used and only 1..3 count.
constexpr int kButtons = 4;  // 1 left, 2 right, 3 middle

struct Polled {
  std::array<int, kKeys> hits{};
  std::array<bool, kKeys> down{};
  std::deque<int> chars;
  std::array<int, kButtons> mouseHits{};
  std::array<bool, kButtons> mouseDown{};
  int x = 0, y = 0, z = 0;
  bool closeRequested = false;
};

std::deque<Event> queue;
bool polledOn = false;
Polled polled;
int pointerX = 0, pointerY = 0;
// Beyond these nobody is reading: the oldest events and the newest typed
// characters are dropped (polled loops pump the queue without draining it).
constexpr size_t kMaxChars = 256;
constexpr size_t kMaxQueue = 8192;

bool isKey(int code) { return code >= 0 && code < kKeys; }
bool isButton(int button) { return button >= 1 && button < kButtons; }

// Applies one event to the polled state. Key codes outside 0..255 and buttons outside 1..3 are
// ignored, but a press or release of such a button still moves the pointer. Wheel steps add up, so
// mouseZ is a running total rather than the last step.
void record(const Event& e) {
  switch (e.id) {
    case EventId::KeyDown:
      if (isKey(e.data)) {
        ++polled.hits[e.data];
        polled.down[e.data] = true;
      }
      break;
    case EventId::KeyUp:
      if (isKey(e.data)) polled.down[e.data] = false;
      break;
    case EventId::KeyChar:
      // Once 256 characters wait unread, the newest are dropped and the oldest kept.
      if (polled.chars.size() < kMaxChars) polled.chars.push_back(e.data);
      break;
    case EventId::MouseDown:
      if (isButton(e.data)) {
        ++polled.mouseHits[e.data];
        polled.mouseDown[e.data] = true;
      }
      polled.x = e.x;
      polled.y = e.y;
      break;
    case EventId::MouseUp:
      if (isButton(e.data)) polled.mouseDown[e.data] = false;
      polled.x = e.x;
      polled.y = e.y;
      break;
    case EventId::MouseMove:
      polled.x = e.x;
      polled.y = e.y;
      break;
    case EventId::MouseWheel:
      polled.z += e.data;
      break;
    case EventId::AppTerminate:
      polled.closeRequested = true;
      break;
    default:
      break;
  }
}

// Polled reads come in bursts (a key scan reads all 256 codes): the system
// is asked at most once a millisecond on their behalf.
void pollForRead() {
  using Clock = std::chrono::steady_clock;
  // Starts at the clock's epoch, so the first read always polls; a scan of all 256 key codes
  // within one millisecond polls only once.
  static Clock::time_point last;
  const Clock::time_point now = Clock::now();
  if (now - last < std::chrono::milliseconds(1)) return;
  last = now;
  pollSystem();
}

}  // namespace

void pollSystem() {
  checkEndRequest();  // every loop that reads input passes here
  if (detail::Display* d = detail::display()) d->poll();
}

bool pollEvent(Event& event) {
  if (queue.empty()) return false;
  event = queue.front();
  queue.pop_front();
  return true;
}

bool peekEvent(Event& event) {
  if (queue.empty()) return false;
  event = queue.front();
  return true;
}

void flushEvents() { queue.clear(); }

void postEvent(const Event& event) {
  // Dropping the oldest keeps the queue at 8192 events at most when a polled loop never takes
  // events off it.
  if (queue.size() >= kMaxQueue) queue.pop_front();
  queue.push_back(event);
  // The pointer is followed whether or not polled input is on.
  switch (event.id) {
    case EventId::MouseDown:
    case EventId::MouseUp:
    case EventId::MouseMove:
      pointerX = event.x;
      pointerY = event.y;
      break;
    default:
      break;
  }
  if (polledOn) record(event);
}

void setPolledInput(bool on) {
  polledOn = on;
  // Both on and off reset counts, flags, characters and pointer, so presses made before switching
  // never count.
  polled = Polled{};
}

bool polledInput() { return polledOn; }

int keyHit(int code) {
  pollForRead();
  if (!polledOn || !isKey(code)) return 0;
  // Reading a count clears it: after two presses keyHit answers 2, then 0 until the next press.
  const int hits = polled.hits[code];
  polled.hits[code] = 0;
  return hits;
}

int keyDown(int code) {
  pollForRead();
  return polledOn && isKey(code) && polled.down[code] ? 1 : 0;
}

int getChar() {
  pollForRead();
  if (!polledOn || polled.chars.empty()) return 0;
  const int c = polled.chars.front();
  polled.chars.pop_front();
  return c;
}

void flushKeys() {
  // Whatever the system still holds is flushed with the rest.
  pollSystem();
  // Unlike the reads, this clears the state even while polled input is off.
  polled.hits.fill(0);
  polled.down.fill(false);
  polled.chars.clear();
}

int mouseHit(int button) {
  pollForRead();
  if (!polledOn || !isButton(button)) return 0;
  const int hits = polled.mouseHits[button];
  polled.mouseHits[button] = 0;
  return hits;
}

int mouseDown(int button) {
  pollForRead();
  return polledOn && isButton(button) && polled.mouseDown[button] ? 1 : 0;
}

void flushMouse() {
  pollSystem();
  polled.mouseHits.fill(0);
  polled.mouseDown.fill(false);
}

bool closeRequested() {
  pollForRead();
  return polledOn && polled.closeRequested;
}

int mouseX() {
  pollForRead();
  return polledOn ? polled.x : 0;
}

int mouseY() {
  pollForRead();
  return polledOn ? polled.y : 0;
}

int mouseZ() {
  pollForRead();
  return polledOn ? polled.z : 0;
}

namespace detail {

// Back to the starting state: empty queue, polled input off, pointer at (0, 0).
void resetEvents() {
  queue.clear();
  polledOn = false;
  polled = Polled{};
  pointerX = pointerY = 0;
}

void lastPointer(int& x, int& y) {
  x = pointerX;
  y = pointerY;
}

}  // namespace detail

}  // namespace platform
