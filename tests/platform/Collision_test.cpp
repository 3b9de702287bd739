// Pixel collision layers.
#include <gtest/gtest.h>

#include "platform/Collision.h"
#include "platform/HeadlessDrawing.h"

using namespace platform;

namespace {

using CollisionTest = testsupport::HeadlessDrawing;
using Ids = std::vector<intptr_t>;

// 4 x 4 with only the top-left 2 x 2 opaque.
ImagePtr cornerImage() {
  auto img = Image::create(4, 4, 1, 0);
  Pixmap& p = img->lock(0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) p.write(x, y, argb(255, 1, 1, 1));
  }
  return img;
}

TEST_F(CollisionTest, RectanglesHitOnlyOpaquePixels) {
  auto img = cornerImage();
  EXPECT_TRUE(collideImage(*img, 10, 10, 0, 0, 1, 7).empty());
  struct Case {
    float x, y, w, h;
    Ids want;
  } cases[] = {
      {11, 11, 1, 1, {7}},    // on an opaque pixel
      {12, 12, 2, 2, {}},     // transparent part of the frame
      {14, 10, 3, 3, {}},     // beside the frame
      {8, 8, 2, 2, {}},       // touching the corner only
      {8, 8, 3, 3, {7}},
      {13, 10, -2, 1, {7}},   // negative width reaches back over x = 11
  };
  for (const Case& c : cases) {
    EXPECT_EQ(collideRect(c.x, c.y, c.w, c.h, 1, 0), c.want) << c.x << "," << c.y;
  }
}

TEST_F(CollisionTest, LayersAreSelectedByMask) {
  auto img = cornerImage();
  collideImage(*img, 0, 0, 0, 0, 0b010, 1);
  collideImage(*img, 0, 0, 0, 0, 0b110, 2);
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0b001, 0), Ids{});
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0b010, 0), (Ids{1, 2}));
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0b110, 0), (Ids{1, 2}));  // each write once
  resetCollisions(0b010);
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0b010, 0), Ids{});
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0b100, 0), Ids{2});
  resetCollisions();
  EXPECT_EQ(collideRect(0, 0, 1, 1, 0xFFFFFFFF, 0), Ids{});
}

TEST_F(CollisionTest, TestsBeforeWritingSoNothingHitsItself) {
  auto img = cornerImage();
  EXPECT_TRUE(collideImage(*img, 0, 0, 0, 1, 1, 1).empty());
  EXPECT_EQ(collideImage(*img, 1, 1, 0, 1, 1, 2), Ids{1});
  EXPECT_EQ(collideImage(*img, 2, 0, 0, 1, 1, 3), Ids{2});  // 1 lies at x 0..1 only
}

TEST_F(CollisionTest, WritesKeepTheTransformOfTheirTime) {
  // A 10 x 2 bar turned 90 degrees clockwise about its top-left corner
  // covers x 48..50, y 50..60.
  auto bar = Image::create(10, 2, 1, 0);
  bar->lock(0).fill(argb(255, 0, 0, 0));
  setRotation(90);
  collideImage(*bar, 50, 50, 0, 0, 1, 9);
  setRotation(0);
  EXPECT_EQ(collideRect(48, 57, 1, 1, 1, 0), Ids{9});
  EXPECT_TRUE(collideRect(55, 50, 2, 2, 1, 0).empty());  // where it would lie unturned

  // The image's own handle places it; scale and origin apply.
  auto img = cornerImage();
  img->setHandle(2, 2);
  setScale(2, 2);
  setOrigin(100, 0);
  collideImage(*img, 10, 10, 0, 0, 2, 5);  // opaque part covers x 106..110, y 6..10
  setScale(1, 1);
  setOrigin(0, 0);
  EXPECT_EQ(collideRect(109, 9, 1, 1, 2, 0), Ids{5});
  EXPECT_TRUE(collideRect(111, 11, 1, 1, 2, 0).empty());
}

TEST_F(CollisionTest, ImageAgainstRectangleOnOneLayer) {
  // Clear every layer, write the image into layer 1, test a rectangle.
  auto img = cornerImage();
  auto imageRectCollide = [&](float x, float y, float rx, float ry, float rw, float rh) {
    resetCollisions();
    collideImage(*img, x, y, 0, 0, 1);
    return !collideRect(rx, ry, rw, rh, 1, 0).empty();
  };
  EXPECT_TRUE(imageRectCollide(0, 0, 1, 1, 5, 5));
  EXPECT_FALSE(imageRectCollide(0, 0, 2, 2, 5, 5));
  EXPECT_FALSE(collideImage(*img, 0, 0, 3, 1, 1).size());  // a missing frame
}

}  // namespace
