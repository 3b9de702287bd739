#include "game/boxes/TTutorial.h"

#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

namespace {

bool WasClicked(const TButtonPtr& button) { return button && button->Clicked != 0; }

}  // namespace

TTutorial::TTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int TTutorial::Init(int show, int numberOfPages, const std::string& prefix,
                    const std::string& title) {
  showThisTutorial = show;
  titleImage.reset();
  if (!title.empty())
    titleImage = ccLoadBitmap(Game->ImagePath + title + ".png", platform::kDefaultImageFlags);
  pageAddCounter = 0;
  currPage = 0;
  numPages = numberOfPages;

  menu = TMenu::Create("", "", 0, 0, 0);
  TButtonPtr prev = menu->AddQuick("tutprev", "tutprev");
  TButtonPtr close = menu->AddQuick("tutclose", "tutclose");
  TButtonPtr next = menu->AddQuick("tutnext", "tutnext");
  next->OKButton = 1;
  menu->MakeRow(15);
  menu->SetY(float(posy + 160));
  // Back and forward both start at posx and close is centred on it; the
  // owner moves the buttons it shows.
  prev->x = float(posx);
  close->x = float(posx - close->w / 2);
  next->x = float(posx);

  pages.clear();
  if (numberOfPages > 0) {
    pages.assign(size_t(numberOfPages), nullptr);
    if (!prefix.empty())
      for (int i = 1; i <= numberOfPages; ++i) AddPage(prefix + std::to_string(i));
  }
  isActive = 1;
  return 0;
}

int TTutorial::AddPage(const std::string& name) {
  if (pageAddCounter >= numPages || size_t(pageAddCounter) >= pages.size()) return 0;
  // Pages are drawn from their top-left corner.
  const bool centred = platform::autoMidHandle();
  platform::setAutoMidHandle(false);
  platform::ImagePtr page =
      ccLoadBitmap(Game->ImagePath + name + ".png", platform::kDefaultImageFlags);
  platform::setAutoMidHandle(centred);
  pages[size_t(pageAddCounter)] = page;
  if (pageAddCounter == 0) selectPage(0);
  ++pageAddCounter;
  return pageAddCounter - 1;
}

int TTutorial::Logic() {
  if (numPages <= 0 || !menu) return 0;
  TButtonPtr prev = menu->FindButton("tutprev");
  TButtonPtr close = menu->FindButton("tutclose");
  TButtonPtr next = menu->FindButton("tutnext");
  const bool lastPage = currPage == numPages - 1;
  if (prev) prev->Active = currPage != 0 ? 1 : 0;
  if (next) next->Active = lastPage ? 0 : 1;
  if (close) close->Active = lastPage ? 1 : 0;
  menu->Manage(0, 0);
  if (WasClicked(prev)) PrevPage();
  if (WasClicked(close)) Close();
  if (WasClicked(next)) NextPage();
  return 0;
}

int TTutorial::Draw() {
  if (numPages <= 0) return 0;
  if (titleImage) platform::drawImage(*titleImage, float(posx), float(posy - 177), 0);
  if (currPage >= 0 && size_t(currPage) < pages.size() && pages[size_t(currPage)])
    platform::drawImage(*pages[size_t(currPage)], float(posx), float(posy), 0);
  if (menu) menu->Draw(0, 0);
  return 0;
}

int TTutorial::PrevPage() {
  if (currPage == 0) return 0;
  return TurnTo(currPage - 1, "tutprev");
}

int TTutorial::NextPage() {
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
