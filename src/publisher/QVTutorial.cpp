#include "publisher/QVTutorial.h"

#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "publisher/TutorialParts.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

QVTutorial::QVTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int QVTutorial::Init(int show, int pageCount, const std::string& pagePrefix,
                     const std::string& titleName) {
  showThisTutorial = show;
  titleImage.reset();
  if (!titleName.empty())
    titleImage = ccLoadBitmap(Game->ImagePath + titleName + ".png", platform::kDefaultImageFlags);
  pageAddCounter = 0;
  currPage = 0;
  numPages = pageCount;

  menu = MakeTutorialButtons(posy);
  TButtonPtr prev = menu->FindButton("tutprev");
  TButtonPtr close = menu->FindButton("tutclose");
  TButtonPtr next = menu->FindButton("tutnext");
  // The row keeps MakeRow's gaps, centred on posx: back on the left, forward
  // on the right, close in the middle, so that no two buttons overlap.
  close->x = float(posx - close->w / 2);
  prev->x = close->x - 15 - float(prev->w);
  next->x = close->x + float(close->w) + 15;

  pages.clear();
  if (pageCount > 0) {
    pages.assign(size_t(pageCount), nullptr);
    if (!pagePrefix.empty())
      for (int i = 1; i <= pageCount; ++i) AddPage(pagePrefix + std::to_string(i));
  }
  isActive = 1;
  return 0;
}

int QVTutorial::AddPage(const std::string& pictureName) {
  if (pageAddCounter >= numPages || size_t(pageAddCounter) >= pages.size()) return 0;
  // Pages are drawn from their top-left corner.
  pages[size_t(pageAddCounter)] = LoadTutorialPage(pictureName);
  if (pageAddCounter == 0) selectPage(0);
  ++pageAddCounter;
  return pageAddCounter - 1;
}

int QVTutorial::Logic() {
  if (numPages <= 0 || !menu) return 0;
  const int clicked = ManageTutorialButtons(*menu, currPage, numPages);
  if ((clicked & kTutorialBack) != 0) PrevPage();
  if ((clicked & kTutorialClose) != 0) Close();
  if ((clicked & kTutorialForward) != 0) NextPage();
  return 0;
}

int QVTutorial::Draw() {
  if (numPages > 0) DrawTutorial(titleImage, pages, currPage, posx, posy, menu.get());
  return 0;
}

int QVTutorial::PrevPage() {
  if (currPage == 0) return 0;
  --currPage;
  if (size_t(currPage) >= pages.size() || !pages[size_t(currPage)]) {
    ++currPage;
    return 0;
  }
  selectPage(currPage);
  playPageSound("tutprev");
  return 0;
}

int QVTutorial::NextPage() {
  if (currPage >= numPages - 1) return 0;
  ++currPage;
  if (size_t(currPage) >= pages.size() || !pages[size_t(currPage)]) {
    --currPage;
    return 0;
  }
  selectPage(currPage);
  playPageSound("tutnext");
  return 0;
}

int QVTutorial::Close() {
  isActive = 0;
  return 0;
}

int QVTutorial::selectPage(int /*page*/) { return 0; }

void QVTutorial::playPageSound(const std::string& name) {
  PlayPooledSound(name);
}
