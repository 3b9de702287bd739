/*
 * Checks that a game object list moves its members by dx, drops a member once it passes the left
 * edge, and detaches every member on Kill.
 */
#include "gfx/TGameObject.h"

#include "GfxFixture.h"

TEST_F(GfxTest, GameObjectLeavesItsListOffScreen) {
  auto pic = TGameImage::CreateFromImage(memoryImage(32, 32), "OBJ", 0);
  TGameObjectList list;
  // With dx -2 the object goes from -28 to -30, then to -32, which is kept, and is removed at -34.
  auto leaving = list.AddNew(-28, 100, pic);
  leaving->dx = -2;
  auto staying = list.AddNew(100, 100, pic);
  EXPECT_EQ(leaving->GameObjects, &list);
  list.Move();
  EXPECT_FLOAT_EQ(leaving->x, -30);
  list.Move();
  EXPECT_EQ(list.Count(), 2);  // exactly -32 is still on screen
  list.Move();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(leaving->GameObjects, nullptr);
  list.Draw();
  EXPECT_EQ(draws().size(), 1u);
  list.Kill();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(staying->GameObjects, nullptr);
  staying->Kill();  // belongs to no list: nothing happens
}
