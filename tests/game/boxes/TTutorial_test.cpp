// The paged tutorial overlays: their pages, their three buttons and the
// page turns.
#include "game/boxes/TTutorial.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "BoxesFixture.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "platform/System.h"

namespace {

// The top-left corner a picture was drawn with.
std::pair<float, float> TopLeft(const platform::DrawCall& call) {
  // Starts from the first vertex; at throws if there are none.
  float x = call.vertices.at(0).x;
  float y = call.vertices.at(0).y;
  for (const auto& v : call.vertices) {
    x = std::min(x, v.x);
    y = std::min(y, v.y);
  }
  return {x, y};
}

class TutorialTest : public BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    for (const char* page : {"tut1", "tut2", "tut3", "title"}) writePicture(std::string(page) + ".png", 80, 60);
  }
  TButtonPtr button(const std::string& name) const { return tutorial.menu->FindButton(name); }
  // A button shows when its Active field is nonzero.
  bool shown(const std::string& name) const { return button(name)->Active != 0; }
  void click(const std::string& name) {
    // Logic first sets which buttons show; then the press is taken.
    tutorial.Logic();
    TButtonPtr b = button(name);
    // Aims 5 pixels inside the button's top-left corner.
    moveMouse(int(b->x) + 5, int(b->y) + 5);
    press();
    // The press is taken in this Logic. The Logic after the release lets the buttons settle for
    // the new page.
    tutorial.Logic();
    newTick();
    release();
    tutorial.Logic();
  }

  TTutorial tutorial;
};

TEST_F(TutorialTest, ACreatedTutorialIsClosedAndEmpty) {
  EXPECT_EQ(tutorial.isActive, 0);
  EXPECT_EQ(tutorial.showThisTutorial, 1);
  EXPECT_EQ(tutorial.posx, 400);
  EXPECT_EQ(tutorial.posy, 300);
  EXPECT_EQ(tutorial.tutorialName, "Tutorial");
  EXPECT_TRUE(tutorial.pages.empty());
  EXPECT_EQ(tutorial.menu, nullptr);
  tutorial.Logic();
  tutorial.Draw();
  // Without Init there is no menu and there are no pages, so Logic and Draw do nothing.
  EXPECT_TRUE(draws().empty());
}

TEST_F(TutorialTest, InitBuildsThePagesAndTheButtonRow) {
  // The page files are named from the prefix plus the page number from 1, so this loads tut1 and
  // tut2. With no title name, no title picture is loaded.
  tutorial.Init(0, 2, "tut", "");
  EXPECT_EQ(tutorial.showThisTutorial, 0);
  EXPECT_EQ(tutorial.isActive, 1);
  EXPECT_EQ(tutorial.numPages, 2);
  EXPECT_EQ(tutorial.pageAddCounter, 2);
  EXPECT_EQ(tutorial.currPage, 0);
  ASSERT_EQ(tutorial.pages.size(), 2u);
  EXPECT_TRUE(tutorial.pages[0] && tutorial.pages[1]);
  EXPECT_EQ(tutorial.titleImage, nullptr);
  ASSERT_TRUE(tutorial.menu);
  ASSERT_TRUE(button("tutprev") && button("tutclose") && button("tutnext"));
  // Back and forward share x 400 and Close sits 50 pixels left of it, all three at y 460.
  EXPECT_FLOAT_EQ(button("tutprev")->x, 400);
  EXPECT_FLOAT_EQ(button("tutclose")->x, 400 - 50);
  EXPECT_FLOAT_EQ(button("tutnext")->x, 400);
  for (const char* name : {"tutprev", "tutclose", "tutnext"})
    EXPECT_FLOAT_EQ(button(name)->y, 460) << name;
  EXPECT_EQ(button("tutnext")->OKButton, 1);
  EXPECT_EQ(button("tutclose")->OKButton, 0);
}

TEST_F(TutorialTest, AOnePageTutorialShowsOnlyClose) {
  tutorial.Init(1, 1, "tut", "");
  // Repeated Logic calls leave the single page showing only Close.
  for (int i = 0; i < 3; ++i) {
    tutorial.Logic();
    EXPECT_FALSE(shown("tutprev"));
    EXPECT_TRUE(shown("tutclose"));
    EXPECT_FALSE(shown("tutnext"));
  }
  click("tutclose");
  EXPECT_EQ(tutorial.isActive, 0);
  // Closed, it keeps its page and draws on while its owner shows it.
  clearDraws();
  tutorial.Draw();
  // The closed tutorial still draws its page once.
  EXPECT_EQ(drawsOf(tutorial.pages[0].get()).size(), 1u);
}

TEST_F(TutorialTest, TwoPagesTurnForwardAndBackWithTheirSounds) {
  tutorial.Init(1, 2, "tut", "");
  tutorial.Logic();
  // On the first of two pages, only forward shows.
  EXPECT_FALSE(shown("tutprev"));
  EXPECT_FALSE(shown("tutclose"));
  EXPECT_TRUE(shown("tutnext"));
  click("tutnext");
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(plays("tutnext"), 1);
  EXPECT_TRUE(shown("tutprev"));
  EXPECT_TRUE(shown("tutclose"));
  // On the last page, back and close show and forward hides.
  EXPECT_FALSE(shown("tutnext"));
  click("tutprev");
  EXPECT_EQ(tutorial.currPage, 0);
  EXPECT_EQ(plays("tutprev"), 1);
  // Return presses the forward button while it shows.
  keyDown(13);
  tutorial.Logic();
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(plays("tutnext"), 2);
  // The key is let go and pressed again so that Logic sees a new press.
  keyUp(13);
  keyDown(13);
  tutorial.Logic();  // on the last page it is hidden
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(tutorial.isActive, 1);
}

TEST_F(TutorialTest, AMiddlePageShowsBackAndForwardOneOverTheOther) {
  tutorial.Init(1, 3, "tut", "");
  tutorial.NextPage();
  tutorial.Logic();
  EXPECT_TRUE(shown("tutprev"));
  EXPECT_FALSE(shown("tutclose"));
  EXPECT_TRUE(shown("tutnext"));
  EXPECT_FLOAT_EQ(button("tutprev")->x, button("tutnext")->x);
  tutorial.NextPage();
  tutorial.NextPage();  // no page beyond the last
  EXPECT_EQ(tutorial.currPage, 2);
  tutorial.PrevPage();
  tutorial.PrevPage();
  tutorial.PrevPage();  // none before the first
  EXPECT_EQ(tutorial.currPage, 0);
  // Only the turns that moved play a sound: two forward and two back.
  EXPECT_EQ(plays("tutnext"), 2);
  EXPECT_EQ(plays("tutprev"), 2);
}

TEST_F(TutorialTest, WithoutPagesItIsOpenButNeitherDrawsNorReacts) {
  tutorial.Init(1, 0, "tut", "title");
  EXPECT_EQ(tutorial.isActive, 1);
  EXPECT_TRUE(tutorial.pages.empty());
  tutorial.Logic();
  EXPECT_TRUE(shown("tutprev"));  // left as made: Logic did not run
  clearDraws();
  tutorial.Draw();
  EXPECT_TRUE(draws().empty());
}

TEST_F(TutorialTest, PagesAreAddedUpToTheDeclaredNumberAndMissingOnesAreNotTurnedTo) {
  // An empty prefix loads no page, so pages must be added one by one.
  tutorial.Init(1, 3, "", "");
  EXPECT_EQ(tutorial.pageAddCounter, 0);
  // AddPage returns the index of the slot it filled.
  EXPECT_EQ(tutorial.AddPage("tut1"), 0);
  EXPECT_EQ(tutorial.AddPage("tut2"), 1);
  tutorial.NextPage();
  tutorial.NextPage();  // page 3 was never loaded
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(plays("tutnext"), 1);
  EXPECT_EQ(tutorial.AddPage("tut3"), 2);
  EXPECT_EQ(tutorial.AddPage("tut1"), 0);  // all filled: nothing loaded
  EXPECT_EQ(tutorial.pageAddCounter, 3);
  clearDraws();
  // currPage is set directly to show the page that was loaded late.
  tutorial.currPage = 2;
  tutorial.Draw();
  EXPECT_EQ(drawsOf(tutorial.pages[2].get()).size(), 1u);
}

TEST_F(TutorialTest, MovingThePagesLeavesTheButtonsWhereInitPutThem) {
  platform::setAutoMidHandle(true);  // the program's default: handles centred
  tutorial.Init(1, 1, "tut", "title");
  EXPECT_TRUE(platform::autoMidHandle());
  ASSERT_TRUE(tutorial.titleImage);
  // The pages are moved after Init, which placed the buttons.
  tutorial.posx = 0;
  tutorial.posy = 0;
  tutorial.Logic();
  clearDraws();
  tutorial.Draw();
  const auto page = drawsOf(tutorial.pages[0].get());
  ASSERT_EQ(page.size(), 1u);
  EXPECT_FLOAT_EQ(page[0].x, 0);
  EXPECT_FLOAT_EQ(page[0].y, 0);
  EXPECT_EQ(TopLeft(page[0]), std::make_pair(0.0f, 0.0f));  // drawn from its top-left corner
  const auto title = drawsOf(tutorial.titleImage.get());
  ASSERT_EQ(title.size(), 1u);
  EXPECT_FLOAT_EQ(title[0].x, 0);
  // The title is drawn 177 pixels above the page position.
  EXPECT_FLOAT_EQ(title[0].y, -177);
  EXPECT_EQ(TopLeft(title[0]), std::make_pair(-40.0f, -177.0f - 30.0f));  // centred there
  // The buttons stay at 350, 460 even though the pages moved.
  EXPECT_FLOAT_EQ(button("tutclose")->y, 460);
  EXPECT_FLOAT_EQ(button("tutclose")->x, 350);
  EXPECT_EQ(drawsOf(button("tutclose")->image->image.get()).size(), 1u);
}

TEST_F(TutorialTest, AMissingPageIsFatal) {
  try {
    tutorial.Init(1, 1, "nosuchpage", "");
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    // The error names the graphics folder and the first page file, nosuchpage1.png.
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + graphics + "nosuchpage1.png");
  }
}

}  // namespace
