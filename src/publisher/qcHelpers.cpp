/*
 * General helpers for the publisher's screens: image-bank insertion, a point-in-triangle test,
 * splitting text at one separator, ASCII and percentage checks, money formatting, distances, angle
 * wrapping, whitespace trimming, mouse hit tests and cutting a region out of an image. They share
 * no state beyond the globals they read, namely the game, its image bank and the mouse.
 */
#include "publisher/qcHelpers.h"

#include <cmath>
#include <cstdint>

#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/GameArt.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "platform/Text.h"
#include "publisher/QVMouse.h"

// The name is upper-cased for both the key and the image. Only midHandle 1 centres the handle.
// Without the given bank, the global bank is used, and with neither the image is dropped.
int AddToImageBank(platform::ImagePtr image, const std::string& name, int midHandle,
                   std::shared_ptr<TImageBank> bank) {
  const std::string key = platform::toUpper(name);
  auto picture = TGameImage::CreateFromImage(std::move(image), key, midHandle == 1 ? 1 : 0);
  const std::shared_ptr<TImageBank>& target = bank ? bank : images;
  if (target) target->Insert(key, picture);
  return 0;
}

namespace {
// The z part of the 2-D cross product; summed around a triangle, these terms give twice its signed
// area.
float cross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }
float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// For example "a,,b" gives "a", "", "b" and ",a" gives "", "a". A trailing separator adds no empty
// piece, and empty text gives no pieces.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string rest = text;
  while (!rest.empty()) {
    const size_t at = rest.find(separator);
    if (at == std::string::npos) {
      pieces.push_back(rest);
      break;
    }
    pieces.push_back(rest.substr(0, at));
    rest.erase(0, at + 1);
  }
  return pieces;
}
}  // namespace

int qcIsInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx,
                   float cy) {
  // s is the orientation of ABC. Each test below swaps one vertex for P and requires the smaller
  // triangle to keep that orientation. So a point on an edge, or any point of a degenerate
  // triangle with s 0, counts as outside. For A(0,0), B(1,0), C(0,1), s is 1, and P(0.2,0.2) gives
  // -0.2 + 1 - 0.2 = 0.6 in the first test.
  const float s =
      sign(cross(ax, ay, bx, by) + cross(bx, by, cx, cy) + cross(cx, cy, ax, ay));
  if (s * (cross(px, py, bx, by) + cross(bx, by, cx, cy) + cross(cx, cy, px, py)) <= 0)
    return 0;
  if (s * (cross(ax, ay, px, py) + cross(px, py, cx, cy) + cross(cx, cy, ax, ay)) <= 0)
    return 0;
  if (s * (cross(ax, ay, bx, by) + cross(bx, by, px, py) + cross(px, py, ax, ay)) <= 0)
    return 0;
  return 1;
}

std::vector<std::string> qcSplitCommaSeperatedStringIntoLines(const std::string& text) {
  return splitAt(text, ',');
}

std::vector<std::string> qcSplitEqualSeperatedStringIntoLines(const std::string& text) {
  return splitAt(text, '=');
}

std::vector<std::string> qcSplitMinusSeperatedStringIntoLines(const std::string& text) {
  return splitAt(text, '-');
}

int qcIsAlphaNum(int code) {
  // ASCII a to z, 0 to 9 and A to Z; every other code, including letters with accents, gives 0.
  return (code >= 97 && code <= 122) || (code >= 48 && code <= 57) ||
                 (code >= 65 && code <= 90)
             ? 1
             : 0;
}

int qcGetPercentageValue(float percent, float total) {
  // Truncated toward zero; for example 33.3 percent of 10 gives 3.
  return int(total * (percent / 100.0f));
}

int qcGetPercentageOfValueInValue(float whole, float part) {
  // A whole of 0, or a share that is infinite or NaN, gives 0. For example a part of 50 in a whole
  // of 200 gives 25.
  if (whole == 0) return 0;
  const float share = part / whole * 100.0f;
  return std::isfinite(share) ? int(share) : 0;
}

std::string qcGetMoneyString(int amount) {
  // Widened to 64 bits so that negating the smallest int cannot overflow.
  const int64_t value = amount;
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string grouped;
  const int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before each digit whose remaining count is a multiple of 3; for example 1234567
    // gives "$1,234,567" and -1500 gives "-$1,500".
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += digits[size_t(i)];
  }
  return (value < 0 ? "-$" : "$") + grouped;
}

float qcGetDistance(float x1, float y1, float x2, float y2) {
  // Each difference is truncated to a whole number before squaring, so points 1.9 apart on one
  // axis are 1 apart.
  const double dx = double(int(std::fabs(x1 - x2)));
  const double dy = double(int(std::fabs(y1 - y2)));
  return float(std::sqrt(dx * dx + dy * dy));
}

float qcWrapAngle(float angle) {
  if (!std::isfinite(angle)) return angle;
  // fmod gives what repeated steps of 360 give, also for angles so large
  // that one step would not change them.
  if (angle > 360) {
    angle = std::fmod(angle, 360.0f);
    if (angle <= 0) angle += 360;
  } else if (angle < -360) {
    angle = std::fmod(angle, 360.0f);
    if (angle >= 0) angle -= 360;
  }
  return angle;
}

std::string qcTrimNewline(const std::string& text) {
  std::string out;
  // Every CR and LF is removed, even inside the text. Then bytes up to 32 (spaces, tabs and other
  // control bytes) are cut from both ends; for example " a\r\nb " gives "ab".
  for (char c : text)
    if (c != '\n' && c != '\r') out += c;
  size_t first = 0;
  while (first < out.size() && static_cast<unsigned char>(out[first]) <= 32) ++first;
  size_t last = out.size();
  while (last > first && static_cast<unsigned char>(out[last - 1]) <= 32) --last;
  return out.substr(first, last - first);
}

int IsMouseInside(int left, int top, int right, int bottom) {
  const TPointer& mouse = *Game->Mouse;
  // The test is strict, so a pointer exactly on an edge is outside; it reads the game's pointer.
  return left < mouse.x && mouse.x < right && top < mouse.y && mouse.y < bottom ? 1 : 0;
}

int qcCheckMouseOverPosition(int left, int top, int right, int bottom) {
  if (!kmouse) return 0;
  // Unlike IsMouseInside, the edges count as inside, and it reads kmouse; with no kmouse it gives
  // 0.
  return left <= kmouse->x && kmouse->x <= right && top <= kmouse->y && kmouse->y <= bottom
             ? 1
             : 0;
}

int qcCheckMouseOverButton(const std::shared_ptr<TButton>& button) {
  if (!button) return 0;
  // The button's float position and size are truncated to ints before the inclusive test.
  return qcCheckMouseOverPosition(int(button->x), int(button->y),
                                  int(button->x + float(button->w)),
                                  int(button->y + float(button->h)));
}

platform::ImagePtr qcCopyImage(const platform::ImagePtr& image, int x, int y, int width,
                               int height) {
  // A null image or a width or height of 0 or less gives null. Otherwise the new image is built
  // from a window of the first frame's pixels at (x, y).
  if (!image || width <= 0 || height <= 0) return nullptr;
  return platform::Image::fromPixmap(image->pixels(0).window(x, y, width, height),
                                     platform::kDefaultImageFlags);
}
