// The event queue and the polled input.
#pragma once

namespace platform {

enum class EventId {
  None,
  AppSuspend,    // the game window lost the keyboard focus
  AppResume,     // it got it back
  AppTerminate,  // the window's close box, or the desktop asked to quit
  KeyDown,       // data: key code 0..255; never produced by key auto-repeat
  KeyUp,
  KeyChar,       // data: Unicode code point; 8, 13, 27 for Backspace, Enter, Escape
  MouseDown,     // data: button 1 left, 2 right, 3 middle; x, y: position
  MouseUp,
  MouseMove,     // x, y: position in picture coordinates
  MouseWheel,    // data: wheel steps, up positive
  MouseEnter,    // the pointer entered the drawing area
  MouseLeave,    // it left
};

// Modifier bits of a key-down event.
constexpr int kModAlt = 1;
constexpr int kModControl = 2;

struct Event {
  EventId id = EventId::None;
  int data = 0;
  int x = 0, y = 0;  // picture coordinates (may lie outside 0..799, 0..599)
  int mods = 0;      // KeyDown: the modifier keys held as the key went down
};

// Takes what the system has for us: events are appended to the queue and,
// while polled input is on, recorded in the polled state as well.
void pollSystem();
// Takes the next event off the queue (false when empty). Does not poll.
bool pollEvent(Event& event);
bool peekEvent(Event& event);
void flushEvents();
// Puts an event into the queue and the polled state as if it came from the
// system (tests, and the headless back end).
void postEvent(const Event& event);

// Polled input. While it is off nothing is recorded and every read answers 0.
// Every polled read first lets the system be polled.
void setPolledInput(bool on);  // switching clears the polled state
bool polledInput();
int keyHit(int code);    // presses since the last read; clears them
int keyDown(int code);   // 1 while held
int getChar();           // next typed character, 0 when none
void flushKeys();
int mouseHit(int button);  // presses since the last read; clears them
int mouseDown(int button);  // 1 while held
void flushMouse();
// The pointer as the events last placed it, picture coordinates; z: wheel total.
int mouseX();
int mouseY();
int mouseZ();
// A close request (the window's close box, the desktop's quit) came since
// polled input was switched on; its event stays in the queue all the same.
bool closeRequested();

}  // namespace platform
