// The base of every modal dialog: a box in the dialog colour or a background
// picture, normally centred, with a caption, an optional text header, header
// sprite and two free pictures, and a menu of buttons that each subclass
// makes. It can slide in from and out to a screen edge, fade its contents
// and dim the screen behind it.
//
// Result protocol of the subclasses: Manage answers 0 while the dialog opens,
// is open or closes, the result (1 OK or Yes, -1 No or Cancel) once, on the
// tick it closes, and 0 afterwards.
#pragma once

#include <memory>
#include <string>

#include "gui/TBox.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class TAnimation;
class TBitmapFont;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TShadow;
class TSprite;

class TDialog {
 public:
  std::shared_ptr<TLabel> Caption;
  platform::ImagePtr Background;  // when set, the dialog takes its size
  int Active = 0;
  int Disabled = 0;
  std::shared_ptr<TShadow> Shadow;
  int DrawHighlight = 1;
  int w = 0;
  int h = 0;
  int x = 0;
  int y = 0;
  int Border = 20;
  std::shared_ptr<TColor> DialogColor;
  std::shared_ptr<TMenu> Menu;
  int MenuShow = 1;
  int Centre = 1;
  int FixedWidth = 0;
  int WordWrapWidth = 0;
  int ReenableEscapeKey = 1;
  int OldIgnoreEscapeKey = 0;
  int CaptionOX = 0;
  int CaptionOY = 0;
  int CaptionOffsetX = 0;
  int CaptionOffsetY = 0;
  int CaptionCentreVert = 0;
  int MenuOX = 0;
  int MenuOY = 0;
  std::shared_ptr<TSprite> Header;
  std::string Ext = ".png";
  std::shared_ptr<TLabel> TextHeader;
  std::shared_ptr<TGameImage> Picture;
  int PictureX = 0;
  int PictureY = 0;
  float PictureScale = 1.0f;
  float PictureAngle = 0.0f;
  std::shared_ptr<TShadow> PictureShadow;
  std::shared_ptr<TGameImage> Picture2;
  int Picture2X = 0;
  int Picture2Y = 0;
  float Picture2Scale = 1.0f;
  float Picture2Angle = 0.0f;
  std::shared_ptr<TShadow> Picture2Shadow;
  std::shared_ptr<TAnimation> TransitionIn;
  std::shared_ptr<TAnimation> TransitionOut;
  int Transitioning = 0;  // 0 none, 1 in, 2 out
  float DimBackground = 0.0f;
  int FadeDialog = 0;
  int CloseResultTemp = 0;
  int CloseResult = 0;
  std::shared_ptr<TGameChannel> FadeChannel;
  int Slide = 0;  // 0 none, 1 top, 2 right, 3 bottom, 4 left, 5 one of them
  int SlideSine = 0;
  int SlideExtra = 0;
  float OffsetX = 0.0f;
  float OffsetY = 0.0f;
  float Alpha = 1.0f;
  std::shared_ptr<TGameSound> ActivateSound;
  std::shared_ptr<TGameSound> SlideInSound;
  std::shared_ptr<TGameSound> SlideOutSound;

  TDialog();
  TDialog(const TDialog&) = delete;
  TDialog& operator=(const TDialog&) = delete;
  virtual ~TDialog();

  virtual int Init(const std::string& text, platform::ImagePtr background, int width,
                   int height, int px, int py);
  virtual int Start();
  virtual int SetupCaption(std::shared_ptr<platform::ImageFont> imageFont,
                           std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                           std::shared_ptr<TBitmapFont> bitmapFont);
  virtual int SetupTextHeader(const std::string& text,
                              std::shared_ptr<platform::ImageFont> imageFont,
                              std::shared_ptr<TColor> color,
                              std::shared_ptr<TShadow> shadow,
                              std::shared_ptr<TBitmapFont> bitmapFont, int px, int py,
                              int centreVertically);
  virtual int SetSlide(int slide, int sine);
  virtual int SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int sine);
  virtual int CalcAll();
  virtual int CalcSize();
  virtual int CalcXY();
  virtual int CalcOffset();
  virtual int CaptionGetCentredX();
  virtual int HeaderLoad(const std::string& name, float px, float py);
  virtual int SetLabelsXY();
  virtual int MenuPosition();
  virtual int MenuGetCentredX();
  virtual int Manage();
  // 0 when inactive, else 1 (also on the tick the out-transition ends).
  virtual int ManageCore();
  // 1 on the tick the out-transition ends, else 0.
  virtual int ManageTransitions();
  // 1 when drawn, 0 when inactive.
  virtual int Draw();
  virtual int SetAlphas(float a);
  virtual int SetWordWrap(int width);
  virtual int DoDrawHighlight(float a);
  // The result when closed at once, else 0 (it comes through Manage later).
  virtual int Close(int result);
  virtual int Finalise();
  virtual int Kill();

 protected:
  // The sizing and menu placing that the dialogs share: the button row
  // centred, resting on the bottom margin, refreshed at the slide offset (or
  // at 0, 0 when atSlideOffset is false).
  void PlaceMenuAtBottom(bool atSlideOffset = true);
  // The choosers' list inside the borders (borderH at the sides, borderV
  // under the caption and over the button row), its lines lineExtra px
  // taller, its box moved boxDX px right and set at boxY, or midway between
  // the caption and the buttons when boxY is 0.
  template <class List>
  void FitListBox(List& list, int borderH, int borderV, int boxY, int lineExtra = 0,
                  int boxDX = 0) {
    const ListArea area = ListAreaInside(borderH, borderV);
    list.SetCoords(area.x, area.y, area.w, area.h);
    list.CalcLineHeight();
    list.LineHeight += lineExtra;
    list.Box->X += float(boxDX);
    list.Box->Y = ListBoxY(list.Box->H, boxY);
  }
  struct ListArea {
    float x, y, w, h;
  };
  ListArea ListAreaInside(int borderH, int borderV) const;
  // The height between the caption and the button row, whole pixels.
  float ListRoom() const;
  float ListBoxY(float boxH, int boxY) const;
  void PlaySound(const std::shared_ptr<TGameSound>& sound);

 private:
  void DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale,
                   float angle, const std::shared_ptr<TShadow>& shadow);
  void SnapLabel(TLabel& label);
};

using TDialogPtr = std::shared_ptr<TDialog>;
