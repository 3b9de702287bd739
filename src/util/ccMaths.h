// Rounding, random numbers, distances and intersection tests, Bezier points,
// animation frames, pan, clamping and musical ratios. Angles in degrees.
#pragma once

#include <memory>

class TCircle;
class TLine;
class TVector;

double ccPointToPointDist(double x1, double y1, double x2, double y2);
// 0 when |y| > r.
double ccCircleHalfWidthAtY(float r, float y);
int ccCircleLineIntersect(const TCircle& circle, const TLine& line);
int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx,
                           double cy, double r);
int ccGenericPointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3,
                         int x4, int y4);
int ccRectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
int ccBezier(float x1, float y1, float x2, float y2, float cx1, float cy1, float cx2,
             float cy2, float t, float& x, float& y);
// Floor(x + 0.5): halves go up.
int ccRound(double x);
// Halves away from zero; places outside 0..9 answer x unchanged.
float ccRoundFloat(float x, int places);
int ccAlmostZero(double x, double epsilon);
// low..high from the standard generator; high < low answers low.
int ccFastRand(int low, int high);
int ccFastRandSeed(int seed);
// Frames 0..frames-1 of a position within a length; 0 for a length of 0.
int ccCalcAnimFrame(float position, int length, int frames, int countsUp);
// 1000 / fps; 0 for 0 frames per second.
float ccCalcMSPerFrame(int framesPerSecond);
float ccCalcPan(float x);
double ccRatioToSine180(double ratio);
int ccRangeCheck100(int& value);
double ccGetMusicalNote(int semitones);
double ccGetMusicalNoteInScaleC(int step);
std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b);
std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, float s);
std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b);
