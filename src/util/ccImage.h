// Image, pixmap and drawing helpers over the platform's 2D layer: pixel
// copies, compositing, drawing with shadows, dimming, clear and flip.
#pragma once

#include <cstdint>

#include "platform/Audio.h"
#include "platform/Image.h"

class TShadow;

// The sync argument of every flip: 1 waits for the vertical blank, 0 does
// not, -1 paces by timer.
extern int ccFlipSync;

int ARGB_Alpha(int argb);
int ARGB_Red(int argb);
int ARGB_Green(int argb);
int ARGB_Blue(int argb);
// Plain sum of the shifted parts: a part outside 0..255 carries over.
int ARGB_Color(int a, int r, int g, int b);

platform::ImagePtr ccCopyImage(const platform::ImagePtr& image);
int ccCopyImageRect(const platform::ImagePtr& src, int sx, int sy, int width, int height,
                    const platform::ImagePtr& dst, int dx, int dy);
// mode 0 straight, 1 mirrored left to right, 2 top to bottom, 3 both.
int ccCopyImageToImage(const platform::ImagePtr& src, int sx, int sy, int width,
                       int height, const platform::ImagePtr& dst, int dx, int dy,
                       int mode);
int ccDrawOnPixmap(const platform::ImagePtr& image, int frame, platform::Pixmap& pixmap,
                   int x, int y, float alpha, float colour);

int ccDrawImageArea(const platform::ImagePtr& image, float x, float y, float sx, float sy,
                    float width, float height, int frame);
int ccDrawImageRect(const platform::ImagePtr& image, int x, int y, int sx, int sy,
                    int width, int height);
int ccClipImageToViewport(const platform::ImagePtr& image, float x, float y, float vx,
                          float vy, float vw, float vh, int ox, int oy);
int ccCopyRect(const platform::ImagePtr& image, int x, int y, int width, int height,
               int frame);
int ccDrawImage(const platform::ImagePtr& image, float x, float y, TShadow* shadow);
int ccDrawImageCentred(const platform::ImagePtr& image, TShadow* shadow);
int ccDrawImageLight(const platform::ImagePtr& image, float x, float y, float brightness,
                     float r, float g, float b, int frame);
int ccDrawRect(float x, float y, float width, float height, TShadow* shadow);
int ccDrawRectOutline(int x, int y, int width, int height);
int ccDimArea(float alpha, int x, int y, int width, int height);
int ccDimScreen(float alpha);

int ccCls(int r, int g, int b);
int ccClsNoFlip(int r, int g, int b);
int ccClsVSync(int r, int g, int b);
int ccFlip();
int ccVWait();
int ccRestoreSolidMode();

int ccCreateFrames(const platform::ImagePtr& image);
int ccMidhandle(const platform::ImagePtr& image, int on);
int ccPow2Size(int n);
int ccImageRectCollide(const platform::ImagePtr& image, float x, float y, int frame,
                       float rx, float ry, float rw, float rh);
