/*
 * Shows a tutorial as numbered page pictures with back, close and forward buttons. Init loads an
 * optional title picture and fills fixed page slots from prefix plus 1, 2 and so on, then opens on
 * page 0. Logic reads which buttons were clicked and turns or closes. Draw passes the title,
 * pages, current page and menu to the shared tutorial drawing routine.
 */
#include "game/boxes/TTutorial.h"

#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "publisher/TutorialParts.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

TTutorial::TTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int TTutorial::Init(int show, int numberOfPages, const std::string& prefix,
                    const std::string& title) {
  showThisTutorial = show;
  titleImage.reset();
  // An empty title leaves titleImage empty.
  if (!title.empty())
    titleImage = ccLoadBitmap(Game->ImagePath + title + ".png", platform::kDefaultImageFlags);
  pageAddCounter = 0;
  currPage = 0;
  numPages = numberOfPages;

  menu = MakeTutorialButtons(posy);
  TButtonPtr prev = menu->FindButton("tutprev");
  TButtonPtr close = menu->FindButton("tutclose");
  TButtonPtr next = menu->FindButton("tutnext");
  // Back and forward both start at posx and close is centred on it; the
  // owner moves the buttons it shows.
  prev->x = float(posx);
  close->x = float(posx - close->w / 2);
  next->x = float(posx);

  pages.clear();
  if (numberOfPages > 0) {
    // The slots start empty. With an empty prefix they stay empty until AddPage fills them, and
    // TurnTo refuses empty slots.
    pages.assign(size_t(numberOfPages), nullptr);
    if (!prefix.empty())
      for (int i = 1; i <= numberOfPages; ++i) AddPage(prefix + std::to_string(i));
  }
  isActive = 1;
  return 0;
}

int TTutorial::AddPage(const std::string& name) {
  // Pages fill the slots in order, and extra ones are ignored; 0 is returned both then and for the
  // first page.
  if (pageAddCounter >= numPages || size_t(pageAddCounter) >= pages.size()) return 0;
  // Pages are drawn from their top-left corner.
  pages[size_t(pageAddCounter)] = LoadTutorialPage(name);
  // Loading the first page makes page 0 current.
  if (pageAddCounter == 0) selectPage(0);
  ++pageAddCounter;
  return pageAddCounter - 1;
}

int TTutorial::Logic() {
  if (numPages <= 0 || !menu) return 0;
  const int clicked = ManageTutorialButtons(*menu, currPage, numPages);
  // Back, close and forward are checked in that order, so every flag set in one tick acts.
  if ((clicked & kTutorialBack) != 0) PrevPage();
  if ((clicked & kTutorialClose) != 0) Close();
  if ((clicked & kTutorialForward) != 0) NextPage();
  return 0;
}

int TTutorial::Draw() {
  if (numPages > 0) DrawTutorial(titleImage, pages, currPage, posx, posy, menu.get());
  return 0;
}

int TTutorial::PrevPage() {
  // Page 0 has no page before it.
  if (currPage == 0) return 0;
  return TurnTo(currPage - 1, "tutprev");
}

int TTutorial::NextPage() {
  // The last page has no page after it.
  if (currPage == numPages - 1) return 0;
  return TurnTo(currPage + 1, "tutnext");
}

int TTutorial::Close() {
  isActive = 0;
  return 0;
}

int TTutorial::selectPage(int) { return 0; }

int TTutorial::TurnTo(int page, const std::string& sound) {
  // A page that was never loaded cannot be turned to.
  if (page < 0 || size_t(page) >= pages.size() || !pages[size_t(page)]) return 0;
  currPage = page;
  selectPage(currPage);
  PlayPooledSound(sound);
  return 0;
}
