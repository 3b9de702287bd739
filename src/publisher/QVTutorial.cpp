/*
 * Sets up and runs the tutorial overlay. Init loads the title picture, builds the three-button
 * menu centred on posx below the page and reserves one empty slot per page. AddPage fills those
 * slots in order, and Logic enables the buttons for the current page, passes the tick to the menu
 * and acts on its clicks. Draw shows the title, the current page once it is loaded, and the menu.
 * A page turn moves only onto a slot that holds a picture, then calls selectPage and plays the
 * matching sound from sounds.
 */
#include "publisher/QVTutorial.h"

#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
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

  menu = TMenu::Create("", "", 0, 0, 0);
  TButtonPtr prev = menu->AddQuick("tutprev", "tutprev");
  TButtonPtr close = menu->AddQuick("tutclose", "tutclose");
  TButtonPtr next = menu->AddQuick("tutnext", "tutnext");
  next->OKButton = 1;
  menu->MakeRow(15);
  // The row sits 160 pixels below posy, e.g. posx 400 and a close button 100 wide put close at
  // 350; a back button 80 wide goes to 255 and next to 465.
  menu->SetY(float(posy + 160));
  // The row keeps MakeRow's gaps, centred on posx: back on the left, forward
  // on the right, close in the middle, so that no two buttons overlap.
  close->x = float(posx - close->w / 2);
  prev->x = close->x - 15 - float(prev->w);
  next->x = close->x + float(close->w) + 15;

  pages.clear();
  if (pageCount > 0) {
    // With pageCount 0 or less the vector stays empty, and Logic and Draw then do nothing.
    pages.assign(size_t(pageCount), nullptr);
    if (!pagePrefix.empty())
      for (int i = 1; i <= pageCount; ++i) AddPage(pagePrefix + std::to_string(i));
  }
  isActive = 1;
  return 0;
}

int QVTutorial::AddPage(const std::string& pictureName) {
  // A page past numPages or past the reserved slots is dropped and 0 is returned.
  if (pageAddCounter >= numPages || size_t(pageAddCounter) >= pages.size()) return 0;
  // Pages are drawn from their top-left corner.
  const bool autoMid = platform::autoMidHandle();
  // The auto mid-handle setting is turned off only for this load and restored afterwards, so other
  // loads keep their own setting.
  platform::setAutoMidHandle(false);
  platform::ImagePtr page =
      ccLoadBitmap(Game->ImagePath + pictureName + ".png", platform::kDefaultImageFlags);
  platform::setAutoMidHandle(autoMid);
  pages[size_t(pageAddCounter)] = page;
  // The first page added becomes the current one through selectPage(0).
  if (pageAddCounter == 0) selectPage(0);
  ++pageAddCounter;
  return pageAddCounter - 1;
}

int QVTutorial::Logic() {
  if (numPages <= 0 || !menu) return 0;
  TButtonPtr prev = menu->FindButton("tutprev");
  TButtonPtr close = menu->FindButton("tutclose");
  TButtonPtr next = menu->FindButton("tutnext");
  // Back is off on the first page; on the last page next is off and close is on, and close is
  // enabled only there.
  const bool last = currPage == numPages - 1;
  if (prev) prev->Active = currPage != 0 ? 1 : 0;
  if (next) next->Active = last ? 0 : 1;
  if (close) close->Active = last ? 1 : 0;
  // The menu is managed before Clicked is read, so the clicks acted on are this tick's.
  menu->Manage(0, 0);
  if (prev && prev->Clicked != 0) PrevPage();
  if (close && close->Clicked != 0) Close();
  if (next && next->Clicked != 0) NextPage();
  return 0;
}

int QVTutorial::Draw() {
  if (numPages <= 0) return 0;
  if (titleImage) platform::drawImage(*titleImage, float(posx), float(posy - 177), 0);
  if (currPage >= 0 && size_t(currPage) < pages.size() && pages[size_t(currPage)])
    platform::drawImage(*pages[size_t(currPage)], float(posx), float(posy), 0);
  if (menu) menu->Draw(0, 0);
  return 0;
}

int QVTutorial::PrevPage() {
  if (currPage == 0) return 0;
  --currPage;
  // A turn onto an empty slot is undone, with no selectPage and no sound.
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
  // With no sound bank, or no sound of that name, the turn is silent.
  if (!sounds) return;
  std::shared_ptr<TGameSound> sound = sounds->Find(name);
  if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}
