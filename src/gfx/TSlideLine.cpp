/*
 * Moves text along straight legs, one per phase of the base animation. Each phase's start and end
 * points sit in fixed tables indexed by phase. CalcDistance takes the vector of the current leg,
 * and GetX and GetY interpolate along it using the animation ratio. Manage retakes the vector
 * whenever the base Manage answers 1. The list gives each new line its shared colour and runs
 * Start, Manage and Draw over all of its lines.
 */
#include "gfx/TSlideLine.h"

#include "gfx/CoreServices.h"
#include "platform/Draw.h"

namespace {
// Guards every table lookup, because phase numbers come from the base animation and may fall
// outside the MAX_PHASES slots.
bool inTable(int phase) { return phase >= 0 && phase < MAX_PHASES; }
}  // namespace

TSlideLine::TSlideLine() : Color(std::make_shared<TColor>()) {}

int TSlideLine::InitLine(const std::string& lineText, int startX, int startY, int endX,
                         int endY, int lengthMs) {
  // The first leg goes in slot 0, and the vector is taken at once so the line can be placed before
  // its first Manage.
  Init(lengthMs, 0, 0, 0, 0);
  text = lineText;
  StartX[0] = float(startX);
  StartY[0] = float(startY);
  EndX[0] = float(endX);
  EndY[0] = float(endY);
  CalcDistance();
  return 0;
}

int TSlideLine::AddPhaseSpecial(int startX, int startY, int endX, int endY, int lengthMs) {
  // The points are written at index TotalPhases before AddPhase registers the timing.
  if (!inTable(TotalPhases)) return -1;
  size_t p = size_t(TotalPhases);
  StartX[p] = float(startX);
  StartY[p] = float(startY);
  EndX[p] = float(endX);
  EndY[p] = float(endY);
  return AddPhase(lengthMs);
}

int TSlideLine::CalcDistance() {
  if (!inTable(CurrentPhase)) return 0;
  size_t p = size_t(CurrentPhase);
  DX = EndX[p] - StartX[p];
  DY = EndY[p] - StartY[p];
  return 0;
}

float TSlideLine::GetX() {
  // A stopped line rests at the end of its last phase. With no phase in the table the answer is 0.
  if (Active == 0) return inTable(TotalPhases - 1) ? EndX[size_t(TotalPhases - 1)] : 0;
  if (!inTable(CurrentPhase)) return 0;
  // For example, a ratio of 0.25 on a leg from x 100 to 300 gives 100 + 0.75 × 200 = 250.
  float along = 1 - GetRatio();
  return StartX[size_t(CurrentPhase)] + along * DX;
}

float TSlideLine::GetY() {
  if (Active == 0) return inTable(TotalPhases - 1) ? EndY[size_t(TotalPhases - 1)] : 0;
  if (!inTable(CurrentPhase)) return 0;
  float along = 1 - GetRatio();
  return StartY[size_t(CurrentPhase)] + along * DY;
}

int TSlideLine::Manage() {
  if (TAnimation::Manage() == 1) CalcDistance();
  return 0;
}

int TSlideLine::Draw() {
  if (Color) Color->Apply();
  platform::drawText(text, GetX(), GetY());
  if (Color) Color->Restore();
  return 0;
}

int TSlideLine::AttachObject(std::shared_ptr<void> object) {
  AttachedObject = std::move(object);
  return 0;
}

TSlideLineList::TSlideLineList() : Color(std::make_shared<TColor>()) {}

TSlideLinePtr TSlideLineList::Add(const std::string& text, int startX, int startY, int endX,
                                  int endY, int lengthMs) {
  auto line = std::make_shared<TSlideLine>();
  line->InitLine(text, startX, startY, endX, endY, lengthMs);
  line->Color = Color;
  AddLast(line);
  return line;
}

int TSlideLineList::Start() {
  ForEach([](TSlideLine& l) { l.Start(); });
  return 0;
}

int TSlideLineList::Manage() {
  ForEach([](TSlideLine& l) { l.Manage(); });
  return 0;
}

int TSlideLineList::Draw() {
  ForEach([](TSlideLine& l) { l.Draw(); });
  // Leaves the draw colour white for whatever is drawn next.
  platform::setColor(255, 255, 255);
  return 0;
}
