// The level chooser of games built from numbered level files: the level
// files of one folder, sorted by name, eight to a page in two rows of four,
// the completed ones marked; the selection moves with the mouse, the arrow
// keys and two arrow buttons that turn the pages, and a double click asks to
// start the selected level. The owner draws the levels' pictures through a
// callback. Calling order: Create, Init, CreateImages(1), then Manage each
// tick and Draw each frame, reading CurrentLevel and StartLevel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TIniFile;
class TMenu;
class TSineCounter;

class QVLevelList {
 public:
  // The owner's picture of one level: (file path, size out, index in
  // LevelList) -> picture or none.
  using ImageFunction = std::function<platform::ImagePtr(const std::string&, int&, int)>;

  std::shared_ptr<TMenu> NavigationMenu;
  std::string FolderPath;  // with its trailing slash
  std::string FilePrefix;  // the level files' extension, without the dot
  std::string LevelCompletedFile = "standard";
  std::string LevelCompletedPath;
  std::vector<std::string> LevelList;
  std::vector<platform::ImagePtr> ImageList;     // the page's pictures, by slot
  std::vector<std::string> LevelSizeList;        // by slot
  std::vector<std::string> LevelCompletedList;   // by slot, "1" or "0"
  std::shared_ptr<TIniFile> CompletedIniFile;    // held only while a page is built
  int CurrentPagePosition = -1;
  std::string CurrentLevel;
  int CurrentLevelID = 0;  // slot 0..7 of the selected level
  int StartLevel = 0;      // 1 on the tick of a double click on a level
  std::string LevelSizeText = "Cards";
  std::string NoLevelsText = "There are no levels currently available";
  int TrimLevelTextZeros = 1;
  int DrawOffsetX = 0;
  int DrawOffsetY = 0;
  int DrawStartX = 0;
  int DrawStartY = 0;
  int DrawLevelInfo = 1;
  int ArrowDist = 0;
  std::shared_ptr<TSineCounter> GlowCounter;
  float Glow = 0;
  int NumLevelItems = 8;
  ImageFunction CreateLevelImageFunction;

  virtual ~QVLevelList() = default;

  static std::shared_ptr<QVLevelList> Create(
      const std::string& folderPath, const std::string& filePrefix,
      const std::string& currentLevel, const std::string& levelSizeText,
      const std::string& noLevelsText, int trimLevelTextZeros, int drawOffsetX,
      int drawOffsetY, const std::string& levelCompletedFile,
      const std::string& levelCompletedPath, int drawStartX, int drawStartY,
      int drawLevelInfo, int arrowDist);
  // Byte order, a name that begins the other first: <0, 0 or >0.
  static int CompareStringFunction(const std::string& a, const std::string& b);

  virtual int CalculateCurrentPagePosition(int index);
  virtual int CheckLevelCompleted(const std::string& path);
  virtual int CreateImages(int update);
  virtual int CreateMenu();
  virtual int Draw();
  virtual int DrawLevels();
  virtual int DrawLevelImage(int x, int y, int slot);
  virtual int DrawMenu();
  virtual int GetIndexOfLevelList(const std::string& name);
  virtual int Init();
  virtual int Manage();
  virtual int ManageGlowAnimation();
  virtual int ManageKeyboard();
  virtual int ManageLevels();
  virtual int ManageLevelItem(int x, int y, int slot);
  virtual int ManageMenu();
  virtual int MoveLeft();
  virtual int MoveRight();
  virtual int ScanLevelFolder();
  virtual int UpdateCurrentPagePosition();

  // A slot's centre before the DrawStart offsets.
  static int SlotX(int slot);
  static int SlotY(int slot);

 private:
  int levelCount() const { return int(LevelList.size()); }
  // Selects the page's first level after a page turn.
  void pageTurned(int oldPage);
};
