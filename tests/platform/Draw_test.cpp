// The drawing front end: what each call hands to the renderer.
#include <cmath>
#include <functional>
#include <limits>

#include "platform/Draw.h"
#include "platform/ImageFont.h"
#include "platform/HeadlessDrawing.h"

using namespace platform;

namespace {

// One expected vertex position on screen; expectCorners compares it with a recorded vertex within
// 1e-3 on each axis.
struct Corner {
  float x, y;
};

// Fixture for the drawing calls: every test reads the inherited recorder, whose calls() list holds
// the DrawCalls handed to the renderer in the order they were made.
class DrawTest : public testsupport::HeadlessDrawing {
 protected:
  // A 10 x 20 image with one frame and its handle at (hx, hy).
  ImagePtr image(float hx = 0, float hy = 0) {
    // Frames 0 and 1 exist: TextureCoordinatesCoverTheSourceRectangle draws frame 1, and
    // MissingFramesDrawNothing gets nothing back for frame 2.
    auto img = Image::create(10, 20, 2, 0);
    img->setHandle(hx, hy);
    return img;
  }
  // Expects exactly one recorded call and returns the last one. When nothing was recorded it
  // returns a static default DrawCall, so the caller can still read fields without indexing an
  // empty vector, and the failed size check is still reported.
  const DrawCall& only() {
    static const DrawCall none;
    EXPECT_EQ(recorder.calls().size(), 1u);
    return recorder.calls().empty() ? none : recorder.calls().back();
  }
};

// ASSERT_EQ stops this helper on a count mismatch, before v[i] could run past the end of the
// recorded vertices.
void expectCorners(const std::vector<Vertex>& v, std::initializer_list<Corner> want) {
  ASSERT_EQ(v.size(), want.size());
  size_t i = 0;
  for (const Corner& c : want) {
    EXPECT_NEAR(v[i].x, c.x, 1e-3) << "vertex " << i;
    EXPECT_NEAR(v[i].y, c.y, 1e-3) << "vertex " << i;
    ++i;
  }
}

struct PlacementCase {
  const char* name;
  // Runs on the fresh 10 x 20 image from DrawTest::image(), whose handle starts at (0, 0), so any
  // handle or state a case needs is set inside this function.
  std::function<void(Image&)> draw;  // sets state and draws the 10 x 20 image
  // Corner order follows the frame, not the screen. After a rotation, the first entry is wherever
  // the frame's top-left ends up.
  std::array<Corner, 4> corners;     // top-left, top-right, bottom-right, bottom-left
};

// Worked example for "rotation 90": clockwise with y pointing down maps a frame offset (x, y) to
// (-y, x). So the frame's far corner (10, 20) becomes (-20, 10), and drawn at (100, 50) it lands
// at (80, 60). For "rect draw", 40 x 10 over a 10 x 20 frame scales by 4 and 0.5, the handle (5,
// 10) becomes (20, 5), and the top-left lands at (80, 45).
const PlacementCase kPlacements[] = {
    {"plain", [](Image& i) { drawImage(i, 100, 50); },
     {{{100, 50}, {110, 50}, {110, 70}, {100, 70}}}},
    {"image handle", [](Image& i) { i.setHandle(5, 10); drawImage(i, 100, 50); },
     {{{95, 40}, {105, 40}, {105, 60}, {95, 60}}}},
    {"state handle ignored by images",
     [](Image& i) { setHandle(3, 3); drawImage(i, 100, 50); },
     {{{100, 50}, {110, 50}, {110, 70}, {100, 70}}}},
    {"rotation 90 turns clockwise", [](Image& i) { setRotation(90); drawImage(i, 100, 50); },
     {{{100, 50}, {100, 60}, {80, 60}, {80, 50}}}},
    {"rotation 180 about the handle",
     [](Image& i) { i.setHandle(5, 10); setRotation(180); drawImage(i, 100, 50); },
     {{{105, 60}, {95, 60}, {95, 40}, {105, 40}}}},
    {"scale about the handle",
     [](Image& i) { i.setHandle(5, 10); setScale(2, 0.5f); drawImage(i, 100, 50); },
     {{{90, 45}, {110, 45}, {110, 55}, {90, 55}}}},
    {"origin", [](Image& i) { setOrigin(7, 3); drawImage(i, 100, 50); },
     {{{107, 53}, {117, 53}, {117, 73}, {107, 73}}}},
    {"rect draw scales the frame and its handle",
     [](Image& i) { i.setHandle(5, 10); drawImageRect(i, 100, 50, 40, 10); },
     {{{80, 45}, {120, 45}, {120, 55}, {80, 55}}}},
    {"sub-rectangle with its own handle",
     [](Image& i) { drawSubImageRect(i, 100, 50, 4, 6, 2, 3, 4, 6, 1, 1); },
     {{{99, 49}, {103, 49}, {103, 55}, {99, 55}}}},
    {"transform then origin",
     [](Image& i) {
       // The origin is added after the transform and is neither rotated nor scaled. Scale 2, 1
       // makes the frame 20 x 20, and rotation 90 sends its top-right (20, 0) to (0, 20). Adding
       // (100, 50) and the origin (1, 2) gives (101, 72).
       setOrigin(1, 2);
       setTransform(90, 2, 1);
       drawImage(i, 100, 50);
     },
     {{{101, 52}, {101, 72}, {81, 72}, {81, 52}}}},
};

// Joins the DrawTest fixture with gtest's value parameters, so each PlacementCase runs on a fresh
// fixture with its own recorder.
class PlacementTest : public DrawTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, CornersAreTheTransformedFrame) {
  auto img = image();
  GetParam().draw(*img);
  // only() also checks that each case hands exactly one call to the renderer.
  const DrawCall& call = only();
  EXPECT_EQ(call.kind, DrawCall::Kind::Image);
  EXPECT_EQ(call.image, img.get());
  const auto& c = GetParam().corners;
  expectCorners(call.vertices, {c[0], c[1], c[2], c[3]});
}

// The case names contain spaces and other punctuation, so the name generator turns every
// non-alphanumeric character into '_' to meet gtest's rules for test names. The cast to unsigned
// char keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Draw, PlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Texture coordinates are the source rectangle divided by the 10 x 20 image size. The source (2,
// 5) of size 4 x 10 gives u = 2 / 10 = 0.2, v = 5 / 20 = 0.25 at the first vertex, and (2 + 4) /
// 10 = 0.6, (5 + 10) / 20 = 0.75 at vertex 2.
TEST_F(DrawTest, TextureCoordinatesCoverTheSourceRectangle) {
  auto img = image();
  drawImage(*img, 0, 0, 1);
  drawSubImageRect(*img, 0, 0, 4, 6, 2, 5, 4, 10);
  ASSERT_EQ(recorder.calls().size(), 2u);
  const auto& whole = recorder.calls()[0];
  EXPECT_EQ(whole.frame, 1);
  EXPECT_FLOAT_EQ(whole.vertices[0].u, 0);
  EXPECT_FLOAT_EQ(whole.vertices[2].u, 1);
  EXPECT_FLOAT_EQ(whole.vertices[2].v, 1);
  const auto& part = recorder.calls()[1];
  EXPECT_FLOAT_EQ(part.srcX, 2);
  EXPECT_FLOAT_EQ(part.srcH, 10);
  EXPECT_FLOAT_EQ(part.vertices[0].u, 0.2f);
  EXPECT_FLOAT_EQ(part.vertices[0].v, 0.25f);
  EXPECT_FLOAT_EQ(part.vertices[2].u, 0.6f);
  EXPECT_FLOAT_EQ(part.vertices[2].v, 0.75f);
}

// A frame past the last one, a negative frame, a missing frame in the rect form, and a 0 x 0 image
// each produce no call at all, not an empty one.
TEST_F(DrawTest, MissingFramesDrawNothing) {
  auto img = image();
  drawImage(*img, 0, 0, 2);
  drawImage(*img, 0, 0, -1);
  drawImageRect(*img, 0, 0, 5, 5, 7);
  auto empty = Image::create(0, 0, 1, 0);
  drawImage(*empty, 0, 0);
  EXPECT_TRUE(recorder.calls().empty());
}

// Rectangles and lines subtract the state handle (3, 4) from their points. The rect at (10, 10)
// starts at (7, 6), and the line's end (20, 10) becomes (17, 6). The call's x2 still holds the raw
// 20.
TEST_F(DrawTest, ShapesUseTheStateHandle) {
  setHandle(3, 4);
  drawRect(10, 10, 5, 6);
  drawLine(10, 10, 20, 10, false);
  plot(10, 10);
  ASSERT_EQ(recorder.calls().size(), 3u);
  expectCorners(recorder.calls()[0].vertices, {{7, 6}, {12, 6}, {12, 12}, {7, 12}});
  const DrawCall& line = recorder.calls()[1];
  expectCorners(line.vertices, {{7, 6}, {17, 6}});
  EXPECT_FALSE(line.lastPixel);
  EXPECT_FLOAT_EQ(line.x2, 20);
  // A plot lands at its position plus the origin only.
  expectCorners(recorder.calls()[2].vertices, {{10, 10}});
}

// Rotation turns the line about its start point: the offset (10, 0) becomes (0, 10), and the
// origin (1, 1) is then added, giving (11, 11) to (11, 21). A single plotted point has nothing to
// turn, so only the origin moves it. Without the fifth argument, lastPixel is true.
TEST_F(DrawTest, LinesAndPlotsFollowTransformAndOrigin) {
  setOrigin(1, 1);
  setRotation(90);
  setLineWidth(3);
  drawLine(10, 10, 20, 10);
  plot(5, 5);
  const DrawCall& line = recorder.calls()[0];
  expectCorners(line.vertices, {{11, 11}, {11, 21}});
  EXPECT_TRUE(line.lastPixel);
  EXPECT_FLOAT_EQ(line.lineWidth, 3);
  expectCorners(recorder.calls()[1].vertices, {{6, 6}});
}

// The fan starts with its centre, and its last rim point repeats the first so the outline closes.
// The handle (10, 5) moves the centre to (110, 105). Every rim point must satisfy the ellipse
// equation with radii 40 / 2 = 20 and 20 / 2 = 10.
TEST_F(DrawTest, OvalIsAClosedFanAroundItsCentre) {
  setHandle(10, 5);
  drawOval(100, 100, 40, 20);
  const DrawCall& oval = only();
  ASSERT_GE(oval.vertices.size(), 14u);
  EXPECT_NEAR(oval.vertices[0].x, 110, 1e-3);  // centre: (100 + 20 - 10, 100 + 10 - 5)
  EXPECT_NEAR(oval.vertices[0].y, 105, 1e-3);
  EXPECT_NEAR(oval.vertices[1].x, oval.vertices.back().x, 1e-3);
  EXPECT_NEAR(oval.vertices[1].y, oval.vertices.back().y, 1e-3);
  for (size_t i = 1; i < oval.vertices.size(); ++i) {
    const float dx = (oval.vertices[i].x - 110) / 20, dy = (oval.vertices[i].y - 105) / 10;
    EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-3) << "point " << i;
  }
}

// Each channel is clamped to 0..255 and alpha to 0..1, and a NaN alpha reads back as 0. The
// recorded call carries the state in force when drawRect ran, including the rotation and scale
// from setTransform.
TEST_F(DrawTest, ColourAndAlphaAreClampedAndRecorded) {
  setColor(300, -5, 128);
  int r, g, b;
  getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 128);
  setAlpha(1.5f);
  EXPECT_FLOAT_EQ(getAlpha(), 1);
  setAlpha(-0.25f);
  EXPECT_FLOAT_EQ(getAlpha(), 0);
  setAlpha(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(getAlpha(), 0);
  setAlpha(0.5f);
  setBlend(Blend::Light);
  setTransform(30, 2, 3);
  drawRect(0, 0, 1, 1);
  const DrawCall& call = only();
  EXPECT_EQ(call.r, 255);
  EXPECT_EQ(call.g, 0);
  EXPECT_EQ(call.b, 128);
  EXPECT_FLOAT_EQ(call.alpha, 0.5f);
  EXPECT_EQ(call.blend, Blend::Light);
  EXPECT_FLOAT_EQ(call.rotation, 30);
  EXPECT_FLOAT_EQ(call.scaleX, 2);
  EXPECT_FLOAT_EQ(call.scaleY, 3);
}

// A sum of 765 means all three channels are back at 255. The identity matrix shows the transform
// was cleared. The viewport height is checked through the recorder's copy, which overwrites the
// values getViewport wrote.
TEST_F(DrawTest, ResetRestoresTheStartingState) {
  setColor(1, 2, 3);
  setAlpha(0.1f);
  setBlend(Blend::Solid);
  setTransform(45, 2, 2);
  setOrigin(4, 4);
  setHandle(5, 5);
  setViewport(1, 1, 10, 10);
  setClsColor(9, 9, 9);
  resetDrawState();
  int r, g, b, x, y, w, h;
  getColor(r, g, b);
  EXPECT_EQ(r + g + b, 765);
  EXPECT_FLOAT_EQ(getAlpha(), 1);
  EXPECT_EQ(getBlend(), Blend::Alpha);
  float ix, iy, jx, jy;
  getTransformMatrix(ix, iy, jx, jy);
  EXPECT_FLOAT_EQ(ix, 1);
  EXPECT_FLOAT_EQ(iy, 0);
  EXPECT_FLOAT_EQ(jy, 1);
  getViewport(x, y, w, h);
  EXPECT_EQ(w, kPictureWidth);
  recorder.viewport(x, y, w, h);
  EXPECT_EQ(h, kPictureHeight);
  getClsColor(r, g, b);
  EXPECT_EQ(r + g + b, 0);
}

// Each glyph advances the pen by 8. "A" and the blank take the pen from 100 to 116, "b" takes it
// to 124, and the skipped character adds nothing. The reported width is therefore 4 x 8 = 32. The
// glyph calls carry partOfText, and gameCalls leaves them out.
TEST_F(DrawTest, TextIsOneTextCallThenOneDrawPerGlyph) {
  auto font = ImageFont::builtIn();
  setColor(10, 20, 30);
  drawText("A b\xE4\xB8\xAD" "c", 100, 50);  // a character the font lacks: skipped
  const auto& calls = recorder.calls();
  ASSERT_EQ(calls.size(), 4u);  // the Text call, then A, b and c (the blank has no picture)
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Text);
  EXPECT_FALSE(calls[0].partOfText);
  EXPECT_EQ(calls[0].text, "A b\xE4\xB8\xAD" "c");
  EXPECT_FLOAT_EQ(calls[0].w, 32);
  EXPECT_FLOAT_EQ(calls[0].h, 13);
  const float pens[] = {100, 116, 124};
  const char letters[] = {'A', 'b', 'c'};
  for (int i = 0; i < 3; ++i) {
    const DrawCall& g = calls[size_t(i) + 1];
    EXPECT_TRUE(g.partOfText);
    EXPECT_EQ(g.kind, DrawCall::Kind::Image);
    EXPECT_EQ(g.image, &font->page());
    EXPECT_EQ(g.r, 10);
    EXPECT_FLOAT_EQ(g.x, pens[i]);
    EXPECT_FLOAT_EQ(g.y, 50);
    const Glyph& glyph = font->glyph(font->charToGlyph(uint32_t(letters[i])));
    EXPECT_FLOAT_EQ(g.srcX, float(glyph.pageX));
    EXPECT_FLOAT_EQ(g.srcY, float(glyph.pageY));
  }
  // Only the Text call remains here, so any counting based on gameCalls sees one call per
  // drawText.
  const auto game = recorder.gameCalls();
  ASSERT_EQ(game.size(), 1u);
  EXPECT_EQ(game[0].kind, DrawCall::Kind::Text);
}

// With rotation 90 the pen moves down the screen. The handle (4, 0) moves the start back along
// that direction, so "A" sits at y = 50 - 4 = 46 and "B" one 8-pixel advance later at 54.
TEST_F(DrawTest, TextFollowsHandleAndRotation) {
  setHandle(4, 0);
  setRotation(90);
  drawText("AB", 100, 50);
  const auto& calls = recorder.calls();
  ASSERT_EQ(calls.size(), 3u);
  // The pen runs down the screen; the handle shifts the start back along it.
  EXPECT_NEAR(calls[1].x, 100, 1e-3);
  EXPECT_NEAR(calls[1].y, 46, 1e-3);
  EXPECT_NEAR(calls[2].x, 100, 1e-3);
  EXPECT_NEAR(calls[2].y, 54, 1e-3);
}

// The built-in font's width is 8 per character, so "Hello" measures 5 x 8 = 40. The height is 13
// whatever the text, including empty text.
TEST_F(DrawTest, TextMeasuresInTheCurrentFont) {
  EXPECT_FLOAT_EQ(textWidth("Hello"), 40);
  EXPECT_FLOAT_EQ(textHeight(""), 13);
  EXPECT_FLOAT_EQ(textHeight("ABCXYZ"), 13);
  EXPECT_EQ(getImageFont(), ImageFont::builtIn());
}

// cls() discards the calls recorded so far and counts one clear. setViewport reaches the renderer
// unchanged, and flip's argument is stored as the last sync value.
TEST_F(DrawTest, ClsViewportAndFlipReachTheRenderer) {
  drawRect(0, 0, 1, 1);
  setClsColor(10, 20, 30);
  cls();
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_EQ(recorder.clears(), 1);
  setViewport(5, 6, 70, 80);
  int x, y, w, h;
  recorder.viewport(x, y, w, h);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(w, 70);
  EXPECT_EQ(h, 80);
  flip(-1);
  EXPECT_EQ(recorder.presents(), 1);
  EXPECT_EQ(recorder.lastSync(), -1);
  flip(1);
  EXPECT_EQ(recorder.lastSync(), 1);
}

// drawCalls counts the 6 calls the test makes (text counts once, its glyphs not at all). The 3
// binds are a, b and the font page. The 4 batches are a with the rect, b, b after the blend
// change, and the glyphs. A second flip starts a new frame at 0.
TEST_F(DrawTest, FrameStatsCountGameCallsBatchesAndBinds) {
  auto a = image(), b = image();
  drawImage(*a, 0, 0);
  drawImage(*a, 5, 0);           // same texture: same batch
  drawRect(0, 0, 1, 1);          // shapes join any batch
  drawImage(*b, 0, 0);           // new texture: bind, batch
  setBlend(Blend::Light);
  drawImage(*b, 0, 0);           // new blend: batch
  drawText("Hi", 0, 0);          // one call for the game; glyphs bind the page
  flip(0);
  const FrameStats stats = lastFrameStats();
  EXPECT_EQ(stats.drawCalls, 6);
  EXPECT_EQ(stats.textureBinds, 3);
  EXPECT_EQ(stats.batches, 4);
  flip(0);
  EXPECT_EQ(lastFrameStats().drawCalls, 0);
}

// After cls the back buffer holds the clear colour, and grabs read that colour back. A masked
// image turns pixels equal to the mask colour into 0. A grab into frame 0 raises that frame's
// version.
TEST_F(DrawTest, GrabsAnswerTheBackBuffer) {
  setClsColor(250, 95, 225);
  cls();
  Pixmap grabbed = grabPixmap(0, 0, 3, 2);
  ASSERT_EQ(grabbed.width(), 3);
  EXPECT_EQ(grabbed.read(2, 1), argb(255, 250, 95, 225));

  setMaskColor(250, 95, 225);
  auto masked = Image::create(4, 4, 1, kMaskedImage);
  auto plain = Image::create(4, 4, 1, 0);
  const uint64_t before = plain->version(0);
  grabImage(*masked, 0, 0);
  grabImage(*plain, 0, 0);
  EXPECT_EQ(masked->pixels(0).read(1, 1), 0u);
  EXPECT_EQ(plain->pixels(0).read(1, 1), argb(255, 250, 95, 225));
  EXPECT_GT(plain->version(0), before);
}

// With no renderer, draws, text, cls and flip do nothing. grabPixmap still returns a pixmap of the
// requested size, and the stats stay 0. Setting the recorder back shows it received nothing from
// that period.
TEST_F(DrawTest, WithoutARendererNothingIsDrawn) {
  setRenderer(nullptr);
  auto img = image();
  drawImage(*img, 0, 0);
  drawText("x", 0, 0);
  cls();
  flip(1);
  EXPECT_EQ(grabPixmap(0, 0, 2, 2).width(), 2);
  EXPECT_EQ(lastFrameStats().drawCalls, 0);
  EXPECT_EQ(headlessRenderer(), nullptr);
  setRenderer(&recorder);
  EXPECT_EQ(headlessRenderer(), &recorder);
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_EQ(recorder.presents(), 0);
}

}  // namespace
