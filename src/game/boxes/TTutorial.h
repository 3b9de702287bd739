// A paged tutorial overlay: page pictures with "tutprev", "tutnext" and
// "tutclose" buttons, and an optional title picture above them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TMenu;

class TTutorial {
 public:
  std::vector<platform::ImagePtr> pages;  // numPages long once loaded
  int numPages = 0;
  int currPage = 0;  // from 0
  int pageAddCounter = 0;  // pages loaded so far
  std::shared_ptr<TMenu> menu;  // the three buttons, or none
  int showThisTutorial = 1;  // the owner's mark for the tutorial on show
  std::string tutorialName = "Tutorial";
  int posx = 0;  // top-left corner of the pages
  int posy = 0;
  int width = 0;
  int height = 0;
  int isActive = 0;  // open
  platform::ImagePtr titleImage;

  TTutorial();
  virtual ~TTutorial() = default;

  // Pages prefix + "1".. ".png" and the title (none for ""), opened on page 0.
  virtual int Init(int show, int numberOfPages, const std::string& prefix,
                   const std::string& title);
  // The index of the page added, or 0 when every page is filled.
  virtual int AddPage(const std::string& name);
  virtual int Logic();
  virtual int Draw();
  virtual int PrevPage();
  virtual int NextPage();
  // isActive = 0.
  virtual int Close();
  // Called whenever a page becomes current; does nothing.
  virtual int selectPage(int page);

 private:
  // Makes a loaded page current, with its sound.
  int TurnTo(int page, const std::string& sound);
};

using TTutorialPtr = std::shared_ptr<TTutorial>;
