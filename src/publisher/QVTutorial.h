// The publisher's paged tutorial overlay: full pictures ("pages") shown one
// at a time, an optional title picture above them and a row of three
// buttons, "tutprev", "tutclose" and "tutnext", below. Each page turn plays
// the sound of the button's name. The owner calls Init once, then Logic each
// tick and Draw each frame while isActive is 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TMenu;

class QVTutorial {
 public:
  std::vector<platform::ImagePtr> pages;  // an entry is none until its page is added
  int numPages = 0;
  int currPage = 0;
  int pageAddCounter = 0;
  std::shared_ptr<TMenu> menu;
  int showThisTutorial = 1;  // kept for the owner
  int posx;                  // the pictures' and the buttons' x
  int posy;                  // the page's y; the title stands above, the buttons below
  int width = 0;
  int height = 0;
  int isActive = 0;
  platform::ImagePtr titleImage;

  QVTutorial();
  virtual ~QVTutorial() = default;

  // The owner sets posx and posy first when the screen centre is not wanted.
  // With a prefix the pages prefix + "1" ... are loaded; without one the
  // owner adds them.
  virtual int Init(int show, int pageCount, const std::string& pagePrefix,
                   const std::string& titleName);
  // The index the page took, or 0 (nothing loaded) once all are filled.
  virtual int AddPage(const std::string& pictureName);
  virtual int Logic();
  virtual int Draw();
  virtual int PrevPage();
  virtual int NextPage();
  virtual int Close();
  // Called with the index of every page that becomes the current one.
  virtual int selectPage(int page);

 private:
  void playPageSound(const std::string& name);
};
