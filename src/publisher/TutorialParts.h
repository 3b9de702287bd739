// What the publisher's tutorial overlay and the game's own tutorial pages
// share: their row of buttons, the loading of a page picture and the step of
// the buttons on a tick. Each class keeps its own placing of the buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TMenu;

// "tutprev", "tutclose" and "tutnext" in a row 15 px apart, without sounds,
// its top at posy + 160; "tutnext" is the OK button (Return presses it).
std::shared_ptr<TMenu> MakeTutorialButtons(int posy);

// A page picture of the image folder, its handle at its top-left corner.
platform::ImagePtr LoadTutorialPage(const std::string& name);

// The buttons the page shows (back after the first page, forward before the
// last, close on the last), managed for this tick. Which were clicked:
// kTutorialBack, kTutorialClose and kTutorialForward, or'ed.
constexpr int kTutorialBack = 1, kTutorialClose = 2, kTutorialForward = 4;
int ManageTutorialButtons(TMenu& menu, int currPage, int numPages);

// The title centred 177 px above (posx, posy), the current page with its
// top-left corner there (a page not loaded is left out), then the buttons.
void DrawTutorial(const platform::ImagePtr& title, const std::vector<platform::ImagePtr>& pages,
                  int currPage, int posx, int posy, TMenu* menu);
