/*
 * Implements the button menu. Init stores the origin and gap and loads the shared sounds. The Add
 * methods load buttons, stack them downward from NextY and grow h. The layout methods move every
 * button by one offset measured from the buttons themselves. Each tick, Manage runs the buttons
 * and records the names of the last one under the pointer and the last one clicked. Clicked and
 * MouseOver compare those names after upper-casing, and Draw paints the buttons at the given
 * offset.
 */
#include "gui/TMenu.h"

#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gui/TLabel.h"
#include "platform/Text.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

std::string TMenu::SoundExt = ".wav";

TMenu::~TMenu() = default;

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound,
                                     const std::string& clickSound, float px, float py,
                                     int gap) {
  auto menu = std::make_shared<TMenu>();
  menu->Init(mouseOverSound, clickSound, px, py, gap);
  return menu;
}

int TMenu::Init(const std::string& mouseOverSound, const std::string& clickSound, float px,
                float py, int gap) {
  // Clear is used here, not Kill, so the buttons' own Kill is not run on existing buttons.
  Clear();
  x = px;
  y = py;
  Gap = gap;
  AddGap = 0;
  h = 0;
  NextY = int(py);
  MouseOverName.clear();
  ClickedName.clear();
  if (!mouseOverSound.empty()) {
    SoundMouseOver = std::make_shared<TGameSound>();
    // The path is SoundPath + name + SoundExt, so "click" is loaded from SoundPath followed by
    // "click.wav".
    SoundMouseOver->Load(Game->SoundPath + mouseOverSound + SoundExt, 0);
  }
  if (!clickSound.empty()) {
    SoundClick = std::make_shared<TGameSound>();
    SoundClick->Load(Game->SoundPath + clickSound + SoundExt, 0);
  }
  return 0;
}

int TMenu::Kill() {
  ForEach([](TButton& b) { b.Kill(); });
  Clear();
  return 0;
}

int TMenu::Precache() {
  ForEach([](TButton& b) { b.Precache(); });
  return 0;
}

int TMenu::SetButtonCaptionRoundCoords(int a, int b, int c) {
  ForEach([&](TButton& button) {
    if (!button.Caption) return;
    button.Caption->RoundCoords = a;
    button.Caption->RoundXCoord = b;
    button.Caption->RoundYCoord = c;
  });
  return 0;
}

int TMenu::SetShadow(int on, float sx, float sy, float alpha) {
  Shadow = on;
  ShadowX = sx;
  ShadowY = sy;
  ShadowAlpha = alpha;
  return 0;
}

int TMenu::ResetShadow(int on, float sx, float sy, float alpha) {
  ForEach([&](TButton& b) { b.SetShadow(on, sx, sy, alpha); });
  return 0;
}

int TMenu::ChangeShadow(int on, float sx, float sy, float alpha) {
  ResetShadow(on, sx, sy, alpha);
  SetShadow(on, sx, sy, alpha);
  return 0;
}

int TMenu::SetAlpha(float a) {
  ForEach([&](TButton& b) { b.Alpha = a; });
  return 0;
}

TButtonPtr TMenu::DoAddNew(const std::string& image, const std::string& imageMO,
                           const std::string& name, int frameW, int frameH, int frames) {
  auto button = std::make_shared<TButton>();
  button->UseMenuPath = 1;
  button->Load(image, imageMO, "", "", frameW, frameH, frames);
  // Each button is centred horizontally at NextY. NextY moves on only through IncreaseHeight,
  // which AddNew calls once per button and AddPair calls once for both buttons.
  button->CentreX(NextY);
  button->SoundMouseOver = SoundMouseOver;
  button->SoundClick = SoundClick;
  button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
  // Names are stored upper-cased so that FindButton, Clicked and MouseOver match regardless of
  // case. An empty name leaves the button's name untouched.
  if (!name.empty()) button->name = platform::toUpper(name);
  AddLast(button);
  return button;
}

int TMenu::IncreaseHeight(const TButtonPtr& button) {
  // The first button adds only its height to h, and later ones add the gap as well, so h has no
  // trailing gap. Example: heights 40 and 40 with Gap 5 give h 85 and NextY py+90.
  NextY += button->h + Gap;
  h += button->h;
  if (AddGap == 1) {
    h += Gap;
  } else {
    AddGap = 1;
  }
  return 0;
}

TButtonPtr TMenu::AddNew(const std::string& image, const std::string& imageMO,
                         const std::string& name, int frameW, int frameH, int frames) {
  TButtonPtr button = DoAddNew(image, imageMO, name, frameW, frameH, frames);
  IncreaseHeight(button);
  return button;
}

TButtonPtr TMenu::AddQuick(const std::string& image, const std::string& name) {
  return AddNew(image, image + "MO", name, 0, 0, 1);
}

TButtonPtr TMenu::AddQuickAuto(const std::string& image, const std::string& name) {
  TButtonPtr button = AddQuick(image, name);
  const std::string folder = button->GetPath();
  // Both pictures are optional: a missing one is skipped without a message.
  if (ccFileExists(folder + image + "_disabled" + TButton::Ext) != 0)
    button->LoadDisabled(image + "_disabled");
  if (ccFileExists(folder + image + "_down" + TButton::Ext) != 0)
    button->LoadMouseClick(image + "_down", 200);
  return button;
}

int TMenu::AddPair(const std::string& image1, const std::string& image2, int gap,
                   const std::string& prefix) {
  // Both buttons are centred at the same NextY. The second is then moved to sit gap pixels right
  // of the first, so the pair as a whole is not centred.
  TButtonPtr first = DoAddNew(image1, image1 + "MO", "", 0, 0, 1);
  TButtonPtr second = DoAddNew(image2, image2 + "MO", "", 0, 0, 1);
  if (!prefix.empty()) {
    const std::string upper = platform::toUpper(prefix);
    first->name = upper + first->name;
    second->name = upper + second->name;
  }
  second->x = first->x + float(first->w) + float(gap);
  // NextY advances by the taller button; on a tie the second one is used.
  IncreaseHeight(first->h > second->h ? first : second);
  return 0;
}

TButtonPtr TMenu::FindButton(const std::string& name) {
  const std::string key = platform::toUpper(name);
  for (const TButtonPtr& b : Items())
    if (b->name == key) return b;
  return nullptr;
}

int TMenu::StoreOriginalCoords() {
  ForEach([](TButton& b) { b.StoreOriginalCoords(); });
  OX = x;
  OY = y;
  return 0;
}

int TMenu::CalcLeft() {
  // Starting at 10000 lets the first button replace the value; with no buttons x stays 10000.
  x = 10000.0f;
  ForEach([&](TButton& b) {
    if (b.x < x) x = b.x;
  });
  return 0;
}

int TMenu::CalcTop() {
  y = 10000.0f;
  ForEach([&](TButton& b) {
    if (b.y < y) y = b.y;
  });
  return 0;
}

int TMenu::CalcCoords() {
  CalcLeft();
  CalcTop();
  return 0;
}

int TMenu::CalcWidth() {
  // With no buttons, w becomes -20000, and so does h in CalcHeight.
  int left = 10000, right = -10000;
  ForEach([&](TButton& b) {
    if (b.x < float(left)) left = int(b.x);
    if (b.x + float(b.w) > float(right)) right = int(b.x + float(b.w));
  });
  w = right - left;
  return w;
}

int TMenu::CalcHeight() {
  int top = 10000, bottom = -10000;
  ForEach([&](TButton& b) {
    if (b.y < float(top)) top = int(b.y);
    if (b.y + float(b.h) > float(bottom)) bottom = int(b.y + float(b.h));
  });
  h = bottom - top;
  return h;
}

int TMenu::SetX(float newX) {
  CalcLeft();
  // The left edge is recomputed from the buttons first, so the shift is measured from where they
  // actually are, not from a stale x.
  const float d = newX - x;
  x = newX;
  ForEach([&](TButton& b) { b.MoveBy(d, 0); });
  return 0;
}

int TMenu::SetY(float newY) {
  CalcTop();
  const float d = newY - y;
  y = newY;
  ForEach([&](TButton& b) { b.MoveBy(0, d); });
  return 0;
}

int TMenu::CentreHoriz() {
  CalcWidth();
  // Example: a ScreenWidth of 800 and w 300 put the left edge at 250.
  SetX(float((ScreenWidth - w) / 2));
  return 0;
}

int TMenu::CentreVert() {
  CalcHeight();
  SetY(float((ScreenHeight - h) / 2));
  return 0;
}

int TMenu::Centre() {
  CentreHoriz();
  CentreVert();
  return 0;
}

int TMenu::MakeColumn(int gap) {
  float offset = 0;
  ForEach([&](TButton& b) {
    // Each button is placed at x 0 and stacked down from y 0 by its height plus gap; the whole
    // column is then centred on screen.
    b.MoveBy(0 - b.x, offset - b.y);
    offset += float(b.h + gap);
  });
  Centre();
  return 0;
}

int TMenu::MakeRow(int gap) {
  float offset = 0;
  ForEach([&](TButton& b) {
    b.MoveBy(offset - b.x, 0 - b.y);
    offset += float(b.w + gap);
  });
  Centre();
  return 0;
}

int TMenu::SetPairX(const std::string& name1, const std::string& name2, int newX) {
  TButtonPtr first = FindButton(name1);
  TButtonPtr second = FindButton(name2);
  if (!first || !second) return 0;
  // The second button moves by the same distance truncated to whole pixels, which keeps the pair's
  // spacing.
  const int d = int(float(newX) - first->x);
  first->x = float(newX);
  second->x += float(d);
  return 0;
}

int TMenu::ScaleMenu(float sx, float sy) {
  const float mx = x, my = y;
  ForEach([&](TButton& b) {
    b.ScaleX = sx;
    b.ScaleY = sy;
    // Positions are scaled about the menu's x, y from each button's ox, oy rather than from its
    // current position, so repeated calls do not compound.
    b.x = mx + (b.ox - mx) * sx;
    b.y = my + (b.oy - my) * sy;
  });
  return 0;
}

int TMenu::ClearGlow() {
  ForEach([](TButton& b) { b.Glow = 0.0f; });
  return 0;
}

int TMenu::ClearMouseClick() {
  ForEach([](TButton& b) {
    b.Clicked = 0;
    b.MouseClickCounter = 0.0f;
  });
  return 0;
}

int TMenu::ClearMouseOver() {
  ForEach([](TButton& b) { b.MouseOver = 0; });
  return 0;
}

int TMenu::ClearScale() {
  ForEach([](TButton& b) { b.ScaleOnMO = 1.0f; });
  return 0;
}

int TMenu::ClearStates() {
  ClearGlow();
  ClearMouseClick();
  ClearMouseOver();
  ClearScale();
  return 0;
}

int TMenu::Clicked(const std::string& name) {
  // With ClearClickedName 1, the default, a click is reported once. MouseOver, with
  // ClearMouseOverName 0 by default, keeps answering until the next Manage.
  if (platform::toUpper(name) != ClickedName) return 0;
  if (ClearClickedName == 1) ClickedName.clear();
  return 1;
}

int TMenu::MouseOver(const std::string& name) {
  if (platform::toUpper(name) != MouseOverName) return 0;
  if (ClearMouseOverName == 1) MouseOverName.clear();
  return 1;
}

int TMenu::ManageNoSound(float offX, float offY) {
  // NoSound is reset afterwards so that later Manage calls play sounds again.
  NoSound = 1;
  Manage(offX, offY);
  NoSound = 0;
  return 0;
}

int TMenu::Manage(float offX, float offY) {
  // During an active fade or with input off, only buttons with FixedGlowOnMO are updated, and both
  // names keep their last values.
  if ((Game->GameFade && Game->GameFade->Active != 0) || AcceptInput == 0) {
    ManageFixedGlowOnly();
    return 0;
  }
  if (Game->Mouse->Active == 0) return 0;
  // Both names are cleared each tick. When several buttons report, the last one in list order
  // wins.
  MouseOverName.clear();
  ClickedName.clear();
  ForEach([&](TButton& b) {
    b.offx = offX;
    b.offy = offY;
    if (NoSound == 1) {
      b.ManageNoSound();
    } else {
      b.Manage();
    }
    if (b.MouseOver != 0) MouseOverName = b.name;
    if (b.Clicked != 0) ClickedName = b.name;
  });
  return 1;
}

int TMenu::ManageFixedGlowOnly() {
  ForEach([](TButton& b) {
    if (b.FixedGlowOnMO == 1) b.ManageGlow();
  });
  return 0;
}

int TMenu::ManageScaleOnMO() {
  ForEach([](TButton& b) { b.ManageScaleOnMO(); });
  return 0;
}

int TMenu::Draw(float offX, float offY) {
  ForEach([&](TButton& b) {
    b.offx = offX;
    b.offy = offY;
    b.Draw();
  });
  return 0;
}
