/*
 * Helpers shared by the tutorial screens: they make the prev, close and next row, load a page with
 * its handle at its top-left corner, set on each tick which buttons are active and report clicks
 * as bit flags, and draw the title, the page and the row.
 */
#include "publisher/TutorialParts.h"

#include "core/TGame.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/ccErrors.h"

std::shared_ptr<TMenu> MakeTutorialButtons(int posy) {
  auto menu = TMenu::Create("", "", 0, 0, 0);
  menu->AddQuick("tutprev", "tutprev");
  menu->AddQuick("tutclose", "tutclose");
  menu->AddQuick("tutnext", "tutnext")->OKButton = 1;
  menu->MakeRow(15);
  menu->SetY(float(posy + 160));
  return menu;
}

platform::ImagePtr LoadTutorialPage(const std::string& name) {
  // Auto mid-handling is a global setting: it is saved, turned off for this load and restored, so
  // later loads are not affected.
  const bool centred = platform::autoMidHandle();
  platform::setAutoMidHandle(false);
  platform::ImagePtr page =
      ccLoadBitmap(Game->ImagePath + name + ".png", platform::kDefaultImageFlags);
  platform::setAutoMidHandle(centred);
  return page;
}

int ManageTutorialButtons(TMenu& menu, int currPage, int numPages) {
  TButtonPtr prev = menu.FindButton("tutprev");
  TButtonPtr close = menu.FindButton("tutclose");
  TButtonPtr next = menu.FindButton("tutnext");
  // For 3 pages, page 0 shows next only, page 1 shows prev and next, and page 2 shows prev and
  // close. A single page shows only close.
  const bool lastPage = currPage == numPages - 1;
  if (prev) prev->Active = currPage != 0 ? 1 : 0;
  if (next) next->Active = lastPage ? 0 : 1;
  if (close) close->Active = lastPage ? 1 : 0;
  menu.Manage(0, 0);
  // A button that was not found counts as not clicked. Clicks add up as bits, so prev and next
  // together give 5.
  auto clicked = [](const TButtonPtr& button) { return button && button->Clicked != 0; };
  return (clicked(prev) ? kTutorialBack : 0) | (clicked(close) ? kTutorialClose : 0) |
         (clicked(next) ? kTutorialForward : 0);
}

void DrawTutorial(const platform::ImagePtr& title, const std::vector<platform::ImagePtr>& pages,
                  int currPage, int posx, int posy, TMenu* menu) {
  if (title) platform::drawImage(*title, float(posx), float(posy - 177), 0);
  // A page index out of range, or a page slot that is null, is skipped while the title and buttons
  // are still drawn.
  if (currPage >= 0 && size_t(currPage) < pages.size() && pages[size_t(currPage)])
    platform::drawImage(*pages[size_t(currPage)], float(posx), float(posy), 0);
  if (menu) menu->Draw(0, 0);
}
