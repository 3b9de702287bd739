/*
 * Lists a folder's files that have the level extension, sorts them, and shows them a page of eight
 * slots at a time. CurrentPagePosition is the LevelList index of slot 0 and CurrentLevelID is the
 * selected slot, so the selected level is normally LevelList[CurrentPagePosition +
 * CurrentLevelID]. CreateImages fills the per-slot vectors for the current page: pictures come
 * from the owner's callback and completion marks from the completed ini file. Manage handles the
 * arrow buttons, the glow, the mouse and the keys in that order. Draw shows the arrows, the slots,
 * the pulsing highlight and the selected level's size.
 */
#include "publisher/QVLevelList.h"

#include <algorithm>
#include <cmath>

#include "core/Input.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gfx/TSineCounter.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "publisher/QVMouse.h"
#include "publisher/qcLevels.h"
#include "publisher/qcText.h"
#include "util/TIniFile.h"
#include "util/ccText.h"

namespace {
// Slots 0 to 3 form the top row at these x values and slots 4 to 7 the row below; slot 6, for
// example, is at (500, 360) before DrawStart is added.
constexpr int kSlotX[4] = {100, 300, 500, 700};
constexpr int kTopRowY = 217;
constexpr int kBottomRowY = 360;
constexpr int kSlots = 8;

constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// Draws nothing when there is no bank or the name is not in it.
void drawBankImage(const char* name, int x, int y) {
  if (!images) return;
  TGameImagePtr picture = images->Find(name);
  if (picture && picture->image) platform::drawImage(*picture->image, float(x), float(y), 0);
}
}  // namespace

int QVLevelList::SlotX(int slot) { return kSlotX[slot % 4]; }
int QVLevelList::SlotY(int slot) { return slot < 4 ? kTopRowY : kBottomRowY; }

std::shared_ptr<QVLevelList> QVLevelList::Create(
    const std::string& folderPath, const std::string& filePrefix,
    const std::string& currentLevel, const std::string& levelSizeText,
    const std::string& noLevelsText, int trimLevelTextZeros, int drawOffsetX,
    int drawOffsetY, const std::string& levelCompletedFile,
    const std::string& levelCompletedPath, int drawStartX, int drawStartY, int drawLevelInfo,
    int arrowDist) {
  auto list = std::make_shared<QVLevelList>();
  list->DrawStartX = drawStartX;
  list->DrawStartY = drawStartY;
  list->ArrowDist = arrowDist;
  // CreateMenu reads DrawStartY and ArrowDist, so both are set before it. Fields assigned
  // afterwards do not affect the menu.
  list->CreateMenu();
  list->FolderPath = folderPath;
  list->FilePrefix = filePrefix;
  list->CurrentLevel = currentLevel;
  list->LevelSizeText = levelSizeText;
  list->NoLevelsText = noLevelsText;
  list->TrimLevelTextZeros = trimLevelTextZeros;
  list->DrawOffsetX = drawOffsetX;
  list->DrawOffsetY = drawOffsetY;
  list->LevelCompletedFile = levelCompletedFile;
  list->LevelCompletedPath = levelCompletedPath;
  list->DrawLevelInfo = drawLevelInfo;
  // Counts 0 to 360 at 0.5 per tick; ManageGlowAnimation makes Glow half the counter's |ratio|.
  list->GlowCounter = TSineCounter::Create(0, 360, 0.5f, 0);
  return list;
}

int QVLevelList::CompareStringFunction(const std::string& a, const std::string& b) {
  return a.compare(b);
}

int QVLevelList::ScanLevelFolder() {
  LevelList.clear();
  for (const std::string& entry : platform::listDir(FolderPath)) {
    if (entry == "." || entry == "..") continue;
    // The extension must equal FilePrefix, and the stored name drops it: "007.lvl" with FilePrefix
    // "lvl" is listed as "007".
    if (platform::extractExt(entry) != FilePrefix) continue;
    LevelList.push_back(platform::stripExt(entry));
  }
  // Byte order, so "10" sorts before "9"; only names with the same number of digits keep numeric
  // order.
  std::sort(LevelList.begin(), LevelList.end(), [](const std::string& a, const std::string& b) {
    return CompareStringFunction(a, b) < 0;
  });
  return 0;
}

int QVLevelList::CalculateCurrentPagePosition(int index) {
  if (index < 0) return 0;
  // Rounds down to a multiple of NumLevelItems, then pulls back so the last page is full. With 20
  // levels, index 17 gives 16, clamped to 12, so slots show 12 to 19. With fewer levels than a
  // page, the result is raised to 0.
  int page = index / NumLevelItems * NumLevelItems;
  if (page > levelCount() - NumLevelItems) page = levelCount() - NumLevelItems;
  return page < 0 ? 0 : page;
}

int QVLevelList::GetIndexOfLevelList(const std::string& name) {
  const auto it = std::find(LevelList.begin(), LevelList.end(), name);
  return it == LevelList.end() ? -1 : int(it - LevelList.begin());
}

int QVLevelList::UpdateCurrentPagePosition() {
  const int index = GetIndexOfLevelList(CurrentLevel);
  if (index >= 0) {
    CurrentPagePosition = CalculateCurrentPagePosition(index);
    // The slot within the page: in the example above, index 17 becomes slot 5.
    CurrentLevelID = index - CurrentPagePosition;
  } else {
    CurrentPagePosition = 0;
    CurrentLevelID = 0;
    // An unknown CurrentLevel falls back to the first level; with no levels it is left unchanged.
    if (!LevelList.empty()) CurrentLevel = LevelList.front();
  }
  return 0;
}

int QVLevelList::CheckLevelCompleted(const std::string& path) {
  // The key is the file name without folder or extension, upper-cased. Only a value of exactly "1"
  // counts as completed, and a missing key gives 0.
  const std::string key = platform::toUpper(platform::stripExt(platform::stripDir(path)));
  if (!CompletedIniFile)
    CompletedIniFile = qcCreateCompletedIniFileObject(LevelCompletedPath + LevelCompletedFile);
  for (const TIniLine& line : *CompletedIniFile)
    if (line.Name == key) return line.Value == "1" ? 1 : 0;
  return 0;
}

int QVLevelList::CreateImages(int update) {
  if (update == 1) UpdateCurrentPagePosition();
  ImageList.clear();
  LevelSizeList.clear();
  LevelCompletedList.clear();
  CompletedIniFile.reset();
  // At most eight entries from the page start. Each pass appends to all three vectors, so they
  // always end up the same length.
  for (int i = std::max(CurrentPagePosition, 0); i < CurrentPagePosition + kSlots && i < levelCount();
       ++i) {
    const std::string path = FolderPath + LevelList[size_t(i)] + "." + FilePrefix;
    platform::ImagePtr picture;
    int size = 0;
    // With no callback the slot gets no picture and size 0; the callback receives the LevelList
    // index, not the slot.
    if (CreateLevelImageFunction) picture = CreateLevelImageFunction(path, size, i);
    LevelCompletedList.push_back(std::to_string(CheckLevelCompleted(path)));
    ImageList.push_back(picture);
    LevelSizeList.push_back(std::to_string(size));
  }
  CompletedIniFile.reset();
  return 0;
}

void QVLevelList::pageTurned(int oldPage) {
  // After a turn the page's first level is selected. Pictures are rebuilt only if the page
  // actually changed. Callers make sure the list is not empty and the position is in range.
  CurrentLevel = LevelList[size_t(CurrentPagePosition)];
  CurrentLevelID = 0;
  if (CurrentPagePosition != oldPage) CreateImages(0);
}

int QVLevelList::MoveLeft() {
  if (LevelList.empty()) return 0;
  const int old = CurrentPagePosition;
  // Back one page, but not below 0: from 12 with pages of 8 it goes to 4, and from 4 to 0.
  CurrentPagePosition = std::max(CurrentPagePosition - NumLevelItems, 0);
  pageTurned(old);
  return 0;
}

int QVLevelList::MoveRight() {
  if (LevelList.empty()) return 0;
  const int old = CurrentPagePosition;
  // Forward one page, but never past the last full page. With 20 levels, 0 goes to 8; then 8 goes
  // to 12, since 16 is not below 12. With fewer levels than a page the result is negative and is
  // raised to 0.
  if (CurrentPagePosition + NumLevelItems < levelCount() - NumLevelItems) {
    CurrentPagePosition += NumLevelItems;
  } else {
    CurrentPagePosition = levelCount() - NumLevelItems;
  }
  if (CurrentPagePosition < 0) CurrentPagePosition = 0;
  pageTurned(old);
  return 0;
}

int QVLevelList::Init() {
  ScanLevelFolder();
  return 0;
}

int QVLevelList::Manage() {
  // Button clicks are handled before the keys, so a page turned by an arrow button is already in
  // place when keys are read.
  ManageMenu();
  ManageGlowAnimation();
  ManageLevels();
  ManageKeyboard();
  return 0;
}

int QVLevelList::ManageMenu() {
  if (!NavigationMenu) return 0;
  NavigationMenu->Manage(0, 0);
  if (NavigationMenu->Clicked("arrowLeft") != 0) MoveLeft();
  if (NavigationMenu->Clicked("arrowRight") != 0) MoveRight();
  return 0;
}

int QVLevelList::ManageGlowAnimation() {
  GlowCounter->Manage();
  Glow = 0.5f * std::fabs(GlowCounter->ratio);
  return 0;
}

int QVLevelList::ManageLevels() {
  // Reset every tick, so StartLevel is 1 only on the tick of a double click.
  StartLevel = 0;
  if (LevelList.empty()) return 0;
  for (int slot = 0; slot < kSlots; ++slot)
    ManageLevelItem(SlotX(slot) + DrawStartX, SlotY(slot) + DrawStartY, slot);
  return 0;
}

int QVLevelList::ManageLevelItem(int x, int y, int slot) {
  if (slot >= int(ImageList.size()) || !kmouse) return 0;
  const int index = CurrentPagePosition + slot;
  if (index < 0 || index >= levelCount()) return 0;
  // The hit box is 160 by 100 around the slot centre: slot 0 with DrawStart 0 covers x 20 to 180
  // and y 167 to 267.
  const bool over =
      kmouse->x >= x - 80 && kmouse->x <= x + 80 && kmouse->y >= y - 50 && kmouse->y <= y + 50;
  if (!over) return 0;
  if (kmouse->LeftClick() > 0) {
    CurrentLevel = LevelList[size_t(index)];
    CurrentLevelID = slot;
  }
  // A double click over any filled slot sets StartLevel; the level to start is whatever
  // CurrentLevel holds at that moment.
  if (kmouse->DoubleClick() != 0) StartLevel = 1;
  return 0;
}

int QVLevelList::ManageKeyboard() {
  if (LevelList.empty()) return 0;
  const auto levelAt = [&](int slot) {
    const int index = CurrentPagePosition + slot;
    return index >= 0 && index < levelCount();
  };
  // Updates CurrentLevel only when the selected slot holds a level.
  const auto select = [&]() {
    if (levelAt(CurrentLevelID))
      CurrentLevel = LevelList[size_t(CurrentPagePosition + CurrentLevelID)];
  };
  if (KeyHit(kKeyUp) != 0) {
    // Up moves only from the bottom row. Down moves only from the top row, and only when the slot
    // below holds a level.
    if (CurrentLevelID >= 4 && CurrentLevelID <= 7) CurrentLevelID -= 4;
    select();
  }
  if (KeyHit(kKeyDown) != 0) {
    if (CurrentLevelID >= 0 && CurrentLevelID <= 3 && levelAt(CurrentLevelID + 4))
      CurrentLevelID += 4;
    select();
  }
  if (KeyHit(kKeyLeft) != 0) {
    // Left from slot 0 turns back a page and lands on that page's last slot. On the first page
    // MoveLeft leaves slot 0 selected.
    if (CurrentLevelID == 0) {
      const int old = CurrentPagePosition;
      MoveLeft();
      if (CurrentPagePosition != old) CurrentLevelID = NumLevelItems - 1;
    } else {
      --CurrentLevelID;
    }
    select();
  }
  if (KeyHit(kKeyRight) != 0) {
    // Right from slot 7 turns forward, and pageTurned selects the new page's slot 0. If the page
    // did not move, the slot is set back to 7, so the last page keeps its last slot selected.
    if (CurrentLevelID == NumLevelItems - 1) {
      const int old = CurrentPagePosition;
      MoveRight();
      if (CurrentPagePosition == old) CurrentLevelID = NumLevelItems - 1;
    } else if (levelAt(CurrentLevelID + 1)) {
      ++CurrentLevelID;
    }
    select();
  }
  return 0;
}

int QVLevelList::CreateMenu() {
  NavigationMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  for (const char* name : {"arrowLeft", "arrowRight"}) {
    TButtonPtr button = NavigationMenu->AddQuick(name, name);
    button->ScaleOnMOMax = 1.15f;
  }
  // The arrow buttons form a row spaced by ArrowDist and placed 450 below DrawStartY.
  NavigationMenu->MakeRow(ArrowDist);
  NavigationMenu->SetY(float(DrawStartY + 450));
  return 0;
}

int QVLevelList::Draw() {
  DrawMenu();
  DrawLevels();
  return 0;
}

int QVLevelList::DrawMenu() {
  if (NavigationMenu) NavigationMenu->Draw(0, 0);
  return 0;
}

int QVLevelList::DrawLevels() {
  if (LevelList.empty()) {
    qcDrawMultiLineText(NoLevelsText, -1, float(DrawStartY + 250), FontCalibri25, 1, 1, 1, 0);
    return 0;
  }
  for (int slot = 0; slot < kSlots; ++slot)
    DrawLevelImage(SlotX(slot) + DrawStartX, SlotY(slot) + DrawStartY, slot);
  return 0;
}

int QVLevelList::DrawLevelImage(int x, int y, int slot) {
  if (slot >= int(ImageList.size())) return 0;
  const int index = CurrentPagePosition + slot;
  if (index < 0 || index >= levelCount()) return 0;
  const std::string& level = LevelList[size_t(index)];
  const bool selected = level == CurrentLevel;
  // The highlight is drawn twice: once plainly, then additively in a grey of Glow x 255 so that it
  // pulses. Blending and colour are then restored for the rest of the drawing.
  if (selected) {
    drawBankImage("levelhighlight", x, y);
    platform::setBlend(platform::Blend::Light);
    const int g = int(Glow * 255);
    platform::setColor(g, g, g);
    drawBankImage("levelhighlight", x, y);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
  } else {
    drawBankImage("levelback", x, y);
  }
  if (const platform::ImagePtr& picture = ImageList[size_t(slot)])
    platform::drawImage(*picture, float(x + DrawOffsetX), float(y + DrawOffsetY), 0);
  if (size_t(slot) < LevelCompletedList.size() && LevelCompletedList[size_t(slot)] == "1")
    drawBankImage("check", x - 74, y - 50);
  platform::setImageFont(FontCalibri16);
  ccDrawTextCentred(TrimLevelTextZeros == 1 ? qcTrimLeadingZeros(level) : level, float(x),
                    float(y - 60), 1, 1);
  // The size line, such as "Cards: 52", is shown only for the selected slot, 455 below DrawStartY.
  if (selected && DrawLevelInfo == 1 && !LevelSizeText.empty() &&
      size_t(slot) < LevelSizeList.size())
    qcDrawMultiLineText(LevelSizeText + ": " + LevelSizeList[size_t(slot)], -1,
                        float(DrawStartY + 455), FontCalibri25, 1, 1, 1, 0);
  return 0;
}
