// Requests to the X display made from the test's side, with Xlib (kept out
// of the tests themselves: its macros clash with the game's names).
#pragma once

namespace programtest {

// The window manager's close box: WM_DELETE_WINDOW sent to the window.
bool SendCloseBox(unsigned long window);
// The window destroyed by another program (as `xdotool windowclose` does).
bool DestroyWindow(unsigned long window);
// A window made and destroyed, then its position asked for (X_TranslateCoords,
// as a window manager's replaced frame gives it): true when the X server
// refused the request, as it must, with BadWindow.
bool AskAboutADestroyedWindow();
// An atom's name asked for where there is none: true when refused (BadAtom).
bool AskForAnAtomThatIsNot();

}  // namespace programtest
