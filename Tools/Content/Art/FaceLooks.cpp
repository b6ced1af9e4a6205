#include "Content/Art/FaceLooks.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/FaceMarks.h"
#include "Content/Art/PropHands.h"
#include "Content/Art/PropShading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace
{
using drawkit::SPoint;
using drawkit::SPolygon;

const SRgb kRim{28, 20, 16};
const SRgb kWood{132, 84, 44};
const SRgb kWoodDark{84, 50, 26};
const SRgb kWoodLight{178, 124, 70};
const SRgb kIron{118, 122, 130};
const SRgb kIronDark{66, 70, 78};
const SRgb kIronLight{196, 202, 210};
const SRgb kGold{224, 178, 60};
const SRgb kGoldDark{146, 98, 30};
const SRgb kGoldLight{255, 232, 150};
const SRgb kFoam{246, 240, 222};
const SRgb kParchment{232, 214, 168};
const SRgb kLeather{110, 58, 34};
const SRgb kStone{108, 102, 96};
const SRgb kRuneGlow{120, 220, 255};
const SRgb kFireCore{255, 246, 170};
const SRgb kFire{252, 160, 40};
const SRgb kFireEdge{214, 60, 20};

// A bar of the given width between two points, smoothed like every polygon.
SPolygon Bar(double x0, double y0, double x1, double y1, double width)
{
  const double length = std::max(0.01, std::hypot(x1 - x0, y1 - y0));
  const double nx = -(y1 - y0) / length * width / 2;
  const double ny = (x1 - x0) / length * width / 2;
  return {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}};
}

// A soft light around a point, laid over what is drawn.
void Halo(SRgbaPicture& face, double cx, double cy, double radius, const SRgb& colour, double strength)
{
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
  {
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
    {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d < 1)
      {
        drawkit::Cover(face, x, y, colour, strength * (1 - d) * (1 - d));
      }
    }
  }
}

double Rim(double s)
{
  return std::max(0.6, 0.9 * s);
}

// A head of foam heaped over the mug's rim from x0 to x1: cream in its
// shade, lit where it swells towards the light, bubbles in it and a run of
// foam spilling down the mug's side.
void DrawFoam(SRgbaPicture& face, double x0, double x1, double top, double s)
{
  const SRgb cream{214, 204, 178};
  const SPolygon foam = {
      {x0 - 1.5 * s, top + 1 * s}, {x0 - 0.5 * s, top - 3 * s}, {x0 + 3 * s, top - 4.5 * s},
      {x0 + 7 * s, top - 3.5 * s}, {x1 - 1 * s, top - 4.5 * s}, {x1 + 1.5 * s, top - 1 * s},
      {x1 + 0.5 * s, top + 2 * s}, {x0 + 5 * s, top + 1.5 * s}, {x0 + 1 * s, top + 4 * s}};
  const SPolygon drip = {{x0 + 0.5 * s, top + 1 * s},
                         {x0 + 3 * s, top + 1 * s},
                         {x0 + 2.6 * s, top + 6 * s},
                         {x0 + 1.4 * s, top + 7 * s}};
  drawkit::FillWithRim(face, {foam, drip}, cream, kRim, Rim(s));
  for (const SPoint& swell : {SPoint{x0 + 2.5 * s, top - 2.2 * s}, SPoint{x0 + 7.5 * s, top - 1.8 * s},
                              SPoint{x1 - 1.5 * s, top - 1.6 * s}})
    drawkit::FillPolygon(face, drawkit::Ellipse(swell.x, swell.y, 2.2 * s, 1.5 * s), kFoam);
  for (const SPoint& bubble : {SPoint{x0 + 4.5 * s, top - 0.2 * s}, SPoint{x1 - 3.5 * s, top + 0.3 * s},
                               SPoint{x0 + 1.8 * s, top + 0.4 * s}, SPoint{x0 + 9.5 * s, top - 3 * s}})
  {
    drawkit::FillPolygon(face, drawkit::Ellipse(bubble.x, bubble.y, 0.8 * s, 0.8 * s), SRgb{184, 172, 146});
    drawkit::FillPolygon(face, drawkit::Ellipse(bubble.x - 0.3 * s, bubble.y - 0.3 * s, 0.35 * s, 0.35 * s),
                         SRgb{255, 252, 240});
  }
}

// A wooden mug with iron hoops and a head of foam spilling over, in the
// lower right.
void DrawTankard(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double x0 = face.width - 19 * s;
  const double x1 = face.width - 7 * s;
  const double top = face.height - 22 * s;
  const double bottom = face.height - 3 * s;
  drawkit::FillWithRim(face, {drawkit::Ellipse(x1 + 0.5 * s, top + 8 * s, 4 * s, 5 * s)}, kIronDark, kRim,
                       Rim(s));
  drawkit::FillPolygon(face, drawkit::Ellipse(x1 + 0.5 * s, top + 8 * s, 2.2 * s, 3.2 * s), kWoodDark);
  drawkit::FillWithRim(face, {drawkit::Rect(x0, top, x1, bottom)}, kWood, kRim, Rim(s));
  drawkit::FillPolygon(face, drawkit::Rect(x0, top, x0 + 3 * s, bottom), kWoodLight);
  drawkit::FillPolygon(face, drawkit::Rect(x1 - 3 * s, top, x1, bottom), kWoodDark);
  for (const double y : {top + 4 * s, bottom - 4 * s})
  {
    drawkit::FillPolygon(face, drawkit::Rect(x0, y, x1, y + 1.6 * s), kIron);
    drawkit::FillPolygon(face, drawkit::Rect(x0, y, x0 + 3 * s, y + 1.6 * s), kIronLight);
  }
  for (double x = x0 + 4.5 * s; x < x1 - 3 * s; x += 2.5 * s)
    drawkit::FillPolygon(face, Bar(x, top + 1 * s, x, bottom - 0.5 * s, 0.45 * s), kWoodDark);
  DrawFoam(face, x0, x1, top, s);
  prophands::DrawFist(face, x1 + 1 * s, top + 8 * s, 0, s, skin);
}

// A lyre of dark wood held before the chest: a round sound box, two arms
// curving out and back in, a gold yoke across their tips and four light
// strings, in the lower left.
void DrawLyre(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = 12 * s;
  const double b = face.height - 3 * s;
  const double yoke = b - 22 * s;
  for (const double side : {-1.0, 1.0})
  {
    const SPolygon arm = {{cx + side * 3 * s, b - 5 * s},      {cx + side * 8 * s, b - 9 * s},
                          {cx + side * 9.5 * s, b - 15 * s},   {cx + side * 7.5 * s, b - 20 * s},
                          {cx + side * 8.5 * s, yoke - 2 * s}, {cx + side * 5.5 * s, yoke - 1.5 * s},
                          {cx + side * 5 * s, b - 19 * s},     {cx + side * 6.8 * s, b - 14.5 * s},
                          {cx + side * 5.2 * s, b - 9.5 * s},  {cx + side * 1 * s, b - 7 * s}};
    drawkit::FillWithRim(face, {arm}, kWood, kRim, Rim(s));
    drawkit::FillPolygon(face, Bar(cx + side * 7.6 * s, b - 10 * s, cx + side * 8.4 * s, b - 15 * s, 0.9 * s),
                         kWoodLight);
  }
  drawkit::FillWithRim(face, {drawkit::Ellipse(cx, b - 4 * s, 7 * s, 4.5 * s)}, kWoodDark, kRim, Rim(s));
  drawkit::FillPolygon(face, drawkit::Ellipse(cx - 2 * s, b - 5.5 * s, 3.5 * s, 1.6 * s), kWood);
  drawkit::FillWithRim(face, {Bar(cx - 7.5 * s, yoke, cx + 7.5 * s, yoke, 2 * s)}, kGold, kRim, Rim(s));
  drawkit::FillPolygon(face, Bar(cx - 7 * s, yoke - 0.5 * s, cx + 7 * s, yoke - 0.5 * s, 0.6 * s),
                       kGoldLight);
  for (int i = 0; i < 4; ++i)
  {
    const double x = cx - 3 * s + 2 * s * i;
    drawkit::FillPolygon(face, Bar(x, b - 4 * s, x, yoke + 1 * s, 0.55 * s), kGoldLight);
  }
  drawkit::FillWithRim(face, {drawkit::Rect(cx - 4 * s, b - 5 * s, cx + 4 * s, b - 3.5 * s)}, kGold, kRim,
                       0.5 * s);
  prophands::DrawFist(face, cx + 8.4 * s, b - 12 * s, -0.2, s, skin);
}

// A lantern held up on its ring, its glass lit and light spilling round it.
void DrawLantern(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = 10 * s;
  const double top = face.height - 24 * s;
  Halo(face, cx, top + 11 * s, 14 * s, kFireCore, 0.55);
  drawkit::FillWithRim(face, {Bar(cx, top - 4 * s, cx, top + 1 * s, 1.2 * s)}, kIronDark, kRim, Rim(s));
  const SPolygon cap = {{cx - 3 * s, top + 1 * s},
                        {cx + 3 * s, top + 1 * s},
                        {cx + 5 * s, top + 4 * s},
                        {cx - 5 * s, top + 4 * s}};
  drawkit::FillWithRim(face, {cap}, kIron, kRim, Rim(s));
  drawkit::FillWithRim(face, {drawkit::Rect(cx - 4.5 * s, top + 4 * s, cx + 4.5 * s, top + 16 * s)}, kFire,
                       kRim, Rim(s));
  drawkit::FillPolygon(face, drawkit::Ellipse(cx, top + 10 * s, 2.6 * s, 4 * s), kFireCore);
  for (const double bx : {cx - 4.5 * s, cx + 3.3 * s})
  {
    drawkit::FillPolygon(face, drawkit::Rect(bx, top + 4 * s, bx + 1.2 * s, top + 16 * s), kIronDark);
  }
  drawkit::FillWithRim(face, {drawkit::Rect(cx - 5.5 * s, top + 16 * s, cx + 5.5 * s, top + 18.5 * s)}, kIron,
                       kRim, Rim(s));
  prophands::DrawFist(face, cx, top - 4 * s, 0, s, skin);
}

// A block of pale stone with a rune half cut in it, the chisel set in the
// cut and the mallet raised beside it, in the lower right.
void DrawChisel(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double r = face.width - 3 * s;
  const double b = face.height - 2 * s;
  const SRgb paleStone{206, 196, 176};
  const SRgb stoneShade{150, 140, 124};
  drawkit::FillWithRim(face, {drawkit::Rect(r - 17 * s, b - 10 * s, r - 2 * s, b)}, paleStone, kRim, Rim(s));
  const SPolygon top = {
      {r - 17 * s, b - 10 * s}, {r - 13 * s, b - 13 * s}, {r + 1 * s, b - 13 * s}, {r - 2 * s, b - 10 * s}};
  drawkit::FillWithRim(face, {top}, kFoam, kRim, Rim(s));
  const SPolygon side = {
      {r - 2 * s, b - 10 * s}, {r + 1 * s, b - 13 * s}, {r + 1 * s, b - 3 * s}, {r - 2 * s, b}};
  drawkit::FillWithRim(face, {side}, stoneShade, kRim, Rim(s));
  drawkit::FillPolygon(face, Bar(r - 12 * s, b - 8 * s, r - 12 * s, b - 2 * s, 1 * s), kWoodDark);
  drawkit::FillPolygon(face, Bar(r - 12 * s, b - 7.5 * s, r - 8 * s, b - 5 * s, 1 * s), kWoodDark);
  drawkit::FillWithRim(face, {Bar(r - 8 * s, b - 12 * s, r - 4 * s, b - 24 * s, 1.6 * s)}, kIronLight, kRim,
                       Rim(s));
  drawkit::FillWithRim(face, {Bar(r - 4.5 * s, b - 22 * s, r - 2.5 * s, b - 28 * s, 2.4 * s)}, kWood, kRim,
                       Rim(s));
  drawkit::FillWithRim(face, {Bar(r - 20 * s, b - 14 * s, r - 13 * s, b - 27 * s, 2 * s)}, kWood, kRim,
                       Rim(s));
  const SPolygon mallet = {
      {r - 18 * s, b - 31 * s}, {r - 9 * s, b - 27 * s}, {r - 11 * s, b - 22 * s}, {r - 20 * s, b - 26 * s}};
  drawkit::FillWithRim(face, {mallet}, kWoodDark, kRim, Rim(s));
  drawkit::FillPolygon(face, Bar(r - 18 * s, b - 30 * s, r - 9.5 * s, b - 26.5 * s, 1 * s), kWoodLight);
  prophands::DrawFist(face, r - 17.5 * s, b - 19 * s, 0.5, s, skin);
  prophands::DrawFist(face, r - 5.5 * s, b - 18 * s, 0.3, s, skin);
}

// An open book in leather at the bottom, its pages written.
void DrawBook(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = face.width / 2.0 - 9 * s;
  const double b = face.height - 3 * s;
  const SPolygon cover = {{cx - 13 * s, b - 9 * s}, {cx, b - 6 * s}, {cx + 13 * s, b - 9 * s},
                          {cx + 13 * s, b},         {cx, b + 2 * s}, {cx - 13 * s, b}};
  drawkit::FillWithRim(face, {cover}, kLeather, kRim, Rim(s));
  for (const double side : {-1.0, 1.0})
  {
    const SPolygon page = {
        {cx, b - 7 * s}, {cx + side * 11.5 * s, b - 10 * s}, {cx + side * 11.5 * s, b - 2 * s}, {cx, b}};
    drawkit::FillPolygon(face, page, kParchment);
    for (int line = 0; line < 3; ++line)
    {
      const double y = b - 7 * s + line * 2.2 * s;
      drawkit::FillPolygon(face, Bar(cx + side * 2 * s, y, cx + side * 9.5 * s, y - 2.2 * s, 0.6 * s),
                           kWoodDark);
    }
  }
  prophands::DrawPalm(face, cx - 9 * s, b - 1 * s, 8 * s, s, skin);
  prophands::DrawPalm(face, cx + 9 * s, b - 1 * s, 8 * s, s, skin);
}

// A rough stone in the lower right with a rune cut in it, glowing.
void DrawRune(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = face.width - 12 * s;
  const double cy = face.height - 11 * s;
  Halo(face, cx, cy, 13 * s, kRuneGlow, 0.6);
  const SPolygon stone = {{cx - 6 * s, cy - 7 * s}, {cx + 2 * s, cy - 9 * s}, {cx + 7 * s, cy - 4 * s},
                          {cx + 6 * s, cy + 7 * s}, {cx - 3 * s, cy + 8 * s}, {cx - 7 * s, cy + 2 * s}};
  drawkit::FillWithRim(face, {stone}, kStone, kRim, Rim(s));
  // Facets: the broken top and left face catch the light, the right face
  // turns from it.
  const SPolygon litFace = {{cx - 6 * s, cy - 7 * s},
                            {cx + 2 * s, cy - 9 * s},
                            {cx + 3.5 * s, cy - 5 * s},
                            {cx - 3.5 * s, cy - 3 * s}};
  drawkit::FillPolygon(face, litFace, SRgb{146, 140, 130});
  const SPolygon darkFace = {{cx + 3.5 * s, cy - 5 * s},
                             {cx + 7 * s, cy - 4 * s},
                             {cx + 6 * s, cy + 7 * s},
                             {cx + 3 * s, cy + 6 * s}};
  drawkit::FillPolygon(face, darkFace, SRgb{82, 78, 74});
  for (const SPoint& chip : {SPoint{cx - 4 * s, cy + 4 * s}, SPoint{cx + 1 * s, cy + 5.5 * s}})
    drawkit::FillPolygon(face, drawkit::Ellipse(chip.x, chip.y, 0.9 * s, 0.6 * s), SRgb{96, 92, 86});
  const SRgb light{170, 232, 255};
  drawkit::FillPolygon(face, Bar(cx - 1 * s, cy - 6 * s, cx - 1 * s, cy + 6 * s, 1.3 * s), light);
  drawkit::FillPolygon(face, Bar(cx - 1 * s, cy - 5 * s, cx + 3.5 * s, cy - 1 * s, 1.3 * s), light);
  drawkit::FillPolygon(face, Bar(cx - 1 * s, cy - 1 * s, cx + 3.5 * s, cy + 3 * s, 1.3 * s), light);
  prophands::DrawPalm(face, cx, cy + 6 * s, 15 * s, s, skin);
}

// Fire rising from an open palm in the lower left.
void DrawFlame(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = 11 * s;
  const double b = face.height - 7 * s;
  Halo(face, cx, b - 7 * s, 15 * s, kFire, 0.6);
  const SPolygon outer = {{cx - 6 * s, b},          {cx - 7 * s, b - 7 * s},  {cx - 3 * s, b - 12 * s},
                          {cx - 2 * s, b - 9 * s},  {cx + 1 * s, b - 19 * s}, {cx + 3 * s, b - 10 * s},
                          {cx + 6 * s, b - 13 * s}, {cx + 7 * s, b - 5 * s},  {cx + 5 * s, b}};
  drawkit::FillWithRim(face, {outer}, kFireEdge, kRim, Rim(s));
  const SPolygon inner = {{cx - 4 * s, b - 1 * s},  {cx - 4.5 * s, b - 6 * s}, {cx - 1.5 * s, b - 6 * s},
                          {cx + 1 * s, b - 14 * s}, {cx + 2.5 * s, b - 7 * s}, {cx + 4.5 * s, b - 8 * s},
                          {cx + 4.5 * s, b - 1 * s}};
  drawkit::FillPolygon(face, inner, kFire);
  drawkit::FillPolygon(face, drawkit::Ellipse(cx, b - 4 * s, 2.5 * s, 3.5 * s), kFireCore);
  prophands::DrawPalm(face, cx, b - 1 * s, 14 * s, s, skin);
}

// A leather purse tied at the neck, coins spilling before it, in the lower
// right.
void DrawPurse(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double cx = face.width - 13 * s;
  const double b = face.height - 4 * s;
  drawkit::FillWithRim(face, {drawkit::Ellipse(cx, b - 7 * s, 8 * s, 7.5 * s)}, kLeather, kRim, Rim(s));
  drawkit::FillPolygon(face, drawkit::Ellipse(cx - 3 * s, b - 9 * s, 3 * s, 3 * s), kWoodLight);
  const SPolygon neck = {
      {cx - 3 * s, b - 14 * s}, {cx + 3 * s, b - 14 * s}, {cx + 5 * s, b - 19 * s}, {cx - 5 * s, b - 19 * s}};
  drawkit::FillWithRim(face, {neck}, kLeather, kRim, Rim(s));
  drawkit::FillPolygon(face, drawkit::Rect(cx - 3.5 * s, b - 15 * s, cx + 3.5 * s, b - 13.5 * s), kGold);
  for (const SPoint& coin : {SPoint{cx - 9 * s, b - 1 * s}, SPoint{cx - 5 * s, b}, SPoint{cx + 7 * s, b}})
  {
    drawkit::FillWithRim(face, {drawkit::Ellipse(coin.x, coin.y, 2.4 * s, 1.6 * s)}, kGold, kRim, Rim(s));
    drawkit::FillPolygon(face, drawkit::Ellipse(coin.x - 0.6 * s, coin.y - 0.4 * s, 1 * s, 0.6 * s),
                         kGoldLight);
  }
  prophands::DrawFist(face, cx, b - 17 * s, 0, s, skin);
}

// A smith's hammer held up in the lower left: a dark iron head with a
// bright bevel along its top and worn striking faces, a wedge where the
// haft passes through, the haft of oiled wood bound in leather at the grip.
void DrawHammer(SRgbaPicture& face, double s, const SRgb& skin)
{
  const double b = face.height - 3 * s;
  const SRgb blackIron{46, 48, 54};
  drawkit::FillWithRim(face, {Bar(4 * s, b, 12 * s, b - 22 * s, 2.2 * s)}, kWoodDark, kRim, Rim(s));
  drawkit::FillPolygon(face, Bar(3.6 * s, b - 0.5 * s, 11.4 * s, b - 21.5 * s, 0.6 * s), kWood);
  for (const double along : {0.3, 0.42})
  {
    const double x = 4 * s + 8 * s * along, y = b - 22 * s * along;
    drawkit::FillPolygon(face, Bar(x - 1.6 * s, y - 0.4 * s, x + 1.6 * s, y + 0.6 * s, 0.8 * s), kLeather);
  }
  const SPolygon head = {
      {4 * s, b - 27.5 * s}, {19.5 * s, b - 21 * s}, {17.5 * s, b - 15.5 * s}, {2 * s, b - 22 * s}};
  drawkit::FillWithRim(face, {head}, blackIron, kRim, Rim(s));
  drawkit::FillPolygon(face, Bar(4.2 * s, b - 26.6 * s, 18.8 * s, b - 20.4 * s, 1.1 * s), kIron);
  drawkit::FillPolygon(face, Bar(4.6 * s, b - 26.9 * s, 12 * s, b - 23.8 * s, 0.5 * s), kIronLight);
  drawkit::FillPolygon(face, Bar(2.6 * s, b - 21.8 * s, 17.5 * s, b - 15.8 * s, 0.8 * s), SRgb{30, 30, 36});
  for (const double end : {0.0, 1.0})
  {
    const double x = 3 * s + 15.5 * s * end, y = b - 24.8 * s + 6.2 * s * end;
    drawkit::FillPolygon(face, Bar(x, y - 2.4 * s, x - 0.8 * s, y + 2.4 * s, 1 * s), kIronDark);
  }
  drawkit::FillPolygon(face, drawkit::Ellipse(11 * s, b - 21.5 * s, 1.1 * s, 1.3 * s), kWoodDark);
  prophands::DrawFist(face, 8 * s, b - 12 * s, 0.36, s, skin);
}

// Each prop's word in the list, its painter and where its painter puts the
// hand that holds it (the fist, or the middle of the palms): from the
// face's right (x) or left edge and from its foot, in units of `s`.
struct SPropKind
{
  const char* word;
  EFaceProp prop;
  void (*draw)(SRgbaPicture&, double, const SRgb&);
  bool fromRight;
  double gripX;
  double gripUp;
};
const SPropKind kPropKinds[] = {{"tankard", EFaceProp::kTankard, DrawTankard, true, 6, 14},
                                {"lyre", EFaceProp::kLyre, DrawLyre, false, 20.4, 15},
                                {"lantern", EFaceProp::kLantern, DrawLantern, false, 10, 28},
                                {"chisel", EFaceProp::kChisel, DrawChisel, true, 20.5, 21},
                                {"book", EFaceProp::kBook, DrawBook, false, 18.5, 4},
                                {"rune", EFaceProp::kRune, DrawRune, true, 12, 5},
                                {"flame", EFaceProp::kFlame, DrawFlame, false, 11, 8},
                                {"purse", EFaceProp::kPurse, DrawPurse, true, 13, 21},
                                {"hammer", EFaceProp::kHammer, DrawHammer, false, 8, 15}};

// Heavy chains crossing the chest from both shoulders, link by link, a
// ring of the links upright and the next flat, and an iron collar's
// shackle where they meet.
SRgbaPicture ChainsLayer(int width, int height, double s)
{
  SRgbaPicture layer = MakePicture(width, height);
  const double bands[2][4] = {{0.02, 0.6, 0.64, 1.0}, {0.98, 0.6, 0.36, 1.0}};
  for (const auto& band : bands)
  {
    const double length = std::hypot((band[2] - band[0]) * width, (band[3] - band[1]) * height);
    const int links = static_cast<int>(length / (2.4 * s));
    for (int k = 0; k <= links; ++k)
    {
      const double t = static_cast<double>(k) / std::max(1, links);
      // The chain sags between the shoulder and the collar.
      const double x = width * (band[0] + (band[2] - band[0]) * t);
      const double y = height * (band[1] + (band[3] - band[1]) * t) + 2.5 * s * std::sin(t * 3.14159);
      const bool upright = k % 2 == 0;
      drawkit::FillPolygon(
          layer, drawkit::Ellipse(x, y, (upright ? 1.1 : 1.9) * s, (upright ? 1.9 : 1.1) * s), kIronDark);
      drawkit::FillPolygon(
          layer,
          drawkit::Ellipse(x - 0.3 * s, y - 0.3 * s, (upright ? 0.6 : 1.2) * s, (upright ? 1.2 : 0.6) * s),
          k % 3 == 0 ? kIronLight : kIron);
    }
  }
  const double cx = width / 2.0;
  const double cy = height * 0.93;
  drawkit::FillPolygon(layer, drawkit::Ellipse(cx, cy, 3.5 * s, 2.6 * s), kIronDark);
  drawkit::FillPolygon(layer, drawkit::Ellipse(cx - 0.5 * s, cy - 0.5 * s, 2.4 * s, 1.6 * s), kIron);
  return drawkit::Outlined(layer, kRim);
}

// Each tint's word and the colour the pale greys take.
struct STintKind
{
  const char* word;
  EFaceTint tint;
  SRgb colour;
};
const STintKind kTints[] = {{"auburn", EFaceTint::kAuburn, {150, 70, 34}},
                            {"raven", EFaceTint::kRaven, {52, 44, 42}},
                            {"flaxen", EFaceTint::kFlaxen, {196, 158, 84}}};
const char* const kHeadWord = "head=";
const char* const kRiderWord = "rider=";
const char* const kSaddleWord = "saddle=";
const char* const kHandWord = "hand=";

// "<x>:<y>", each from 1 to 100.
bool ParseHand(const std::string& text, int& x, int& y)
{
  std::istringstream in(text);
  char colon = 0;
  int readX = 0;
  int readY = 0;
  if (!(in >> readX >> colon >> readY) || colon != ':' || in.peek() != std::char_traits<char>::eof() ||
      readX < 1 || readX > 100 || readY < 1 || readY > 100)
    return false;
  x = readX;
  y = readY;
  return true;
}

// The prop's layer moved so that its grip lies on the portrait's hand,
// turned over round the grip first where the hand is on the other half of
// the face.
SRgbaPicture HeldInHand(const SRgbaPicture& layer, const SPropKind& kind, const SFaceLook& look, double s)
{
  double gripX = kind.fromRight ? layer.width - kind.gripX * s : kind.gripX * s;
  const double gripY = layer.height - kind.gripUp * s;
  const double handX = look.handX * layer.width / 100.0;
  const double handY = look.handY * layer.height / 100.0;
  SRgbaPicture turned = layer;
  if ((gripX < layer.width / 2.0) != (handX < layer.width / 2.0))
  {
    turned = MirrorPicture(layer);
    gripX = layer.width - 1 - gripX;
  }
  // Every pixel moves, the soft edges and glows with the body.
  const int dx = static_cast<int>(std::lround(handX - gripX));
  const int dy = static_cast<int>(std::lround(handY - gripY));
  SRgbaPicture out = MakePicture(layer.width, layer.height);
  for (int y = std::max(0, dy); y < std::min(layer.height, layer.height + dy); ++y)
    for (int x = std::max(0, dx); x < std::min(layer.width, layer.width + dx); ++x)
      std::copy_n(PixelAt(turned, x - dx, y - dy), 4, PixelAt(out, x, y));
  return out;
}

// The rest of the word after its key ("head=" and a path); false where the
// word has another key or nothing after it.
bool ValueOf(const std::string& word, const std::string& key, std::string& value)
{
  if (word.rfind(key, 0) != 0 || word.size() <= key.size())
  {
    return false;
  }
  value = word.substr(key.size());
  return true;
}

// The picture's colour at a point between its pixels, premultiplied by its
// opacity (nothing outside the picture).
std::array<double, 4> SampleAt(const SRgbaPicture& picture, double x, double y)
{
  std::array<double, 4> sum{};
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  for (int dy = 0; dy < 2; ++dy)
  {
    for (int dx = 0; dx < 2; ++dx)
    {
      const int px = x0 + dx;
      const int py = y0 + dy;
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
      {
        continue;
      }
      const double weight = (dx == 0 ? 1 - (x - x0) : x - x0) * (dy == 0 ? 1 - (y - y0) : y - y0);
      const uint8_t* p = PixelAt(picture, px, py);
      const double alpha = weight * p[3] / 255.0;
      sum[0] += p[0] * alpha;
      sum[1] += p[1] * alpha;
      sum[2] += p[2] * alpha;
      sum[3] += alpha;
    }
  }
  return sum;
}
}

bool ParseFaceLook(const std::string& text, SFaceLook& look)
{
  look = {};
  std::istringstream in(text);
  for (std::string word; in >> word;)
  {
    if (word == "mirror" || word == "chains" || word == "whole")
    {
      (word == "mirror" ? look.mirror : word == "chains" ? look.chained : look.whole) = true;
      continue;
    }
    const auto tint = std::find_if(std::begin(kTints), std::end(kTints),
                                   [&](const STintKind& kind) { return word == kind.word; });
    if (tint != std::end(kTints))
    {
      look.tint = tint->tint;
      continue;
    }
    if (ValueOf(word, kHeadWord, look.head) || ValueOf(word, kRiderWord, look.rider))
    {
      continue;
    }
    std::string hand;
    if (ValueOf(word, kHandWord, hand))
    {
      if (!ParseHand(hand, look.handX, look.handY))
      {
        return false;
      }
      continue;
    }
    std::string seat;
    if (ValueOf(word, kSaddleWord, seat))
    {
      if (!ParseSaddle(seat, look.saddle))
      {
        return false;
      }
      continue;
    }
    if (ParseMountLook(word, look.mount))
    {
      continue;
    }
    const auto found = std::find_if(std::begin(kPropKinds), std::end(kPropKinds),
                                    [&](const SPropKind& kind) { return word == kind.word; });
    if (found == std::end(kPropKinds))
    {
      return false;
    }
    look.props.push_back(found->prop);
  }
  return true;
}

SRgbaPicture LookedPortrait(const SRgbaPicture& portrait, const SFaceLook& look)
{
  SRgbaPicture out = look.mirror ? MirrorPicture(portrait) : portrait;
  if (look.tint == EFaceTint::kNone)
  {
    return out;
  }
  // Only the pale greys take the tint, by their lightness: skin, leather and
  // cloth keep their colours.
  const SRgb tint = std::find_if(std::begin(kTints), std::end(kTints),
                                 [&](const STintKind& kind) { return kind.tint == look.tint; })
                        ->colour;
  for (int y = 0; y < out.height; ++y)
  {
    for (int x = 0; x < out.width; ++x)
    {
      uint8_t* p = PixelAt(out, x, y);
      const int high = std::max({p[0], p[1], p[2]});
      const int low = std::min({p[0], p[1], p[2]});
      if (p[3] == 0 || high < 90 || high - low > 0.3 * high)
      {
        continue;
      }
      const double light = high / 255.0;
      const SRgb to = clipink::Scaled(tint, 0.45 + 0.9 * light);
      const double weight = std::min(1.0, 1.4 * (1.0 - (high - low) / (0.3 * high)));
      p[0] = static_cast<uint8_t>(p[0] + (to.r - p[0]) * weight);
      p[1] = static_cast<uint8_t>(p[1] + (to.g - p[1]) * weight);
      p[2] = static_cast<uint8_t>(p[2] + (to.b - p[2]) * weight);
    }
  }
  return out;
}

SRgbaPicture WithHead(const SRgbaPicture& body, const SRgbaPicture& head)
{
  // The head with its hair and beard is an upright oval from the top of the
  // body's head down over the chest; the head's picture is scaled so that
  // the two heads are one width, and fades into the body over the oval's
  // outer fifth. Where the new head leaves the oval empty, the old head is
  // cut away to the backdrop.
  const SFaceHead onBody = FindFaceHead(body, 0, 0);
  const SFaceHead own = FindFaceHead(head, 0, 0);
  const double scale = std::clamp(static_cast<double>(onBody.half) / std::max(1, own.half), 0.8, 1.25);
  const double rx = 1.45 * onBody.half;
  const double ry = 2.3 * onBody.half;
  const double cx = onBody.x;
  const double cy = onBody.top + ry - 0.6 * onBody.half;
  SRgbaPicture out = body;
  for (int y = 0; y < out.height; ++y)
  {
    for (int x = 0; x < out.width; ++x)
    {
      // Beside the head the oval widens, so that no lock or helmet rim of
      // the old head shows past the new one.
      const double widen = y + 0.5 < onBody.top + 1.6 * onBody.half ? 1.45 : 1.0;
      const double d = std::hypot((x + 0.5 - cx) / (rx * widen), (y + 0.5 - cy) / ry);
      const double weight = std::clamp((1.0 - d) / 0.2, 0.0, 1.0);
      if (weight <= 0)
      {
        continue;
      }
      const std::array<double, 4> from =
          SampleAt(head, own.x + (x - onBody.x) / scale, own.top + (y - onBody.top) / scale);
      uint8_t* p = PixelAt(out, x, y);
      const double keep = (1 - weight) * p[3] / 255.0;
      const double alpha = weight * from[3] + keep;
      if (alpha <= 0.001)
      {
        p[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c)
      {
        p[c] = static_cast<uint8_t>(std::clamp((weight * from[c] + keep * p[c]) / alpha, 0.0, 255.0));
      }
      p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  }
  return out;
}

void DrawFaceProps(SRgbaPicture& face, const SFaceLook& look)
{
  // Each prop is drawn flat on a layer of its own, then shaded and laid on
  // the face with its shadow.
  const double s = face.width / 55.0;
  if (look.chained)
  {
    LayShadedProp(face, ChainsLayer(face.width, face.height, s), s);
  }
  const SRgb skin = prophands::SkinOf(face);
  for (const EFaceProp prop : look.props)
  {
    for (const SPropKind& kind : kPropKinds)
    {
      if (kind.prop == prop)
      {
        SRgbaPicture layer = MakePicture(face.width, face.height);
        kind.draw(layer, s, skin);
        if (look.handX > 0)
        {
          layer = HeldInHand(layer, kind, look, s);
        }
        LayShadedProp(face, layer, s);
      }
    }
  }
}
