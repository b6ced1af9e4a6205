/*
 * Turns a unit's side, position and size into points, rectangles and drawing depths for the battle
 * screen. It keeps no state beyond two constant anchor tables, so call order does not matter.
 * Positions pass through Clamped before they index a table or slot array, so one outside 0..5 is
 * taken as the nearest end.
 */
#include "Strategic/Battle/Layout/BattleLayout.h"

#include <algorithm>
#include <cstdlib>

namespace BattleLayout
{
namespace
{
constexpr POINT kAttackerAnchors[kPositions] = {{170, 85}, {125, 60}, {130, 115},
                                                {70, 90},  {85, 155}, {35, 135}};
constexpr POINT kDefenderAnchors[kPositions] = {{240, 100}, {300, 110}, {210, 150},
                                                {285, 175}, {167, 192}, {240, 210}};

int Clamped(int position)
{
  return std::clamp(position, 0, kPositions - 1);
}

// The second slot of a large unit; the unit's own when it has none.
int NextSlot(int position)
{
  return std::min(Clamped(position) + 1, kPositions - 1);
}
}

POINT Anchor(bool attacker, int position)
{
  return attacker ? kAttackerAnchors[Clamped(position)] : kDefenderAnchors[Clamped(position)];
}

POINT FootPoint(bool attacker, int position, bool large)
{
  const POINT a = Anchor(attacker, position);
  if (!large)
    return POINT{a.x, a.y + kFootDrop};
  // A large unit stands halfway between its two anchors, halves rounded left and up: attacker 0
  // has (170, 85) and (125, 60), giving x 125 + 22 = 147 and y 60 + 12 + 40 = 112.
  const POINT b = Anchor(attacker, NextSlot(position));
  const int x = attacker ? b.x + (a.x - b.x) / 2 : a.x + (b.x - a.x) / 2;
  const int y = std::min(a.y, b.y) + std::abs(a.y - b.y) / 2 + kFootDrop;
  return POINT{x, y};
}

POINT PlaceOnFoot(const POINT& foot, int width, int height)
{
  return POINT{foot.x - width / 2, foot.y - height};
}

POINT SideCentre(bool attacker)
{
  // The attacker's anchors span x 35..170 and y 60..155, which gives (102, 107).
  const POINT* anchors = attacker ? kAttackerAnchors : kDefenderAnchors;
  int left = anchors[0].x, right = left, top = anchors[0].y, bottom = top;
  for (int i = 1; i < kPositions; ++i)
  {
    left = std::min(left, anchors[i].x);
    right = std::max(right, anchors[i].x);
    top = std::min(top, anchors[i].y);
    bottom = std::max(bottom, anchors[i].y);
  }
  return POINT{left + (right - left) / 2, top + (bottom - top) / 2};
}

int FormationDrop(const std::vector<POINT>& feet, int fieldHeight)
{
  if (feet.empty())
    return 0;
  const auto [fewest, most] =
      std::minmax_element(feet.begin(), feet.end(), [](const POINT& a, const POINT& b) { return a.y < b.y; });
  // The twelve anchors span y 60..210, so their feet centre on 60 + 75 + 40 = 175 at the default
  // height. One small attacker at position 0 has its feet at 125 and gets a drop of 50; units
  // standing low get a negative one.
  int top = Anchor(true, 0).y, bottom = top;
  for (const bool attacker : {true, false})
    for (int p = 0; p < kPositions; ++p)
    {
      top = std::min(top, Anchor(attacker, p).y);
      bottom = std::max(bottom, Anchor(attacker, p).y);
    }
  const int all = top + (bottom - top) / 2 + kFootDrop + std::max(0, fieldHeight - kPlacesFieldHeight) / 2;
  return all - (fewest->y + (most->y - fewest->y) / 2);
}

RECT UnitRect(const RECT* slots, bool attacker, int position, bool large)
{
  const RECT& own = slots[Clamped(position)];
  if (!large)
    return own;
  const RECT& next = slots[NextSlot(position)];
  // Top and bottom come from the left slot of the two on either side: the next one here, the
  // unit's own below.
  if (attacker)
    return RECT{next.left, next.top, own.right, next.bottom};
  return RECT{own.left, own.top, next.right, own.bottom};
}

RECT HitPointRect(const RECT* icons, bool attacker, int position, bool large)
{
  RECT rect = icons[Clamped(position)];
  if (!large)
    return rect;
  const RECT& next = icons[NextSlot(position)];
  if (attacker)
    rect.left = next.left;
  else
    rect.right = next.right;
  return rect;
}

int MarkSlot(bool attacker, int position, bool large)
{
  // The right-hand slot of a large unit on both sides, while CornerSlot picks the left-hand one.
  return large && !attacker ? NextSlot(position) : Clamped(position);
}

int CornerSlot(bool attacker, int position, bool large)
{
  return large && attacker ? NextSlot(position) : Clamped(position);
}

RECT PanelRect(const RECT* slots, bool attacker)
{
  const RECT& first = slots[attacker ? 1 : 0];
  const RECT& last = slots[attacker ? 4 : 5];
  return RECT{first.left, first.top, last.right, last.bottom};
}

bool Contains(const RECT& rect, const POINT& point)
{
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

RECT Union(const RECT& a, const RECT& b)
{
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Overlaps(const RECT& a, const RECT& b)
{
  // Strict comparisons: rectangles that only touch along an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int UnitDepth(bool attacker, int position)
{
  // The attacker's back column is drawn first: 1, 0, 3, 2, 5, 4.
  const int p = Clamped(position);
  // Steps of 5 leave room for the effect offsets 1..3 and a grave one below: attacker 0 gets 10,
  // attacker 1 gets 5, defenders get 50..75.
  return attacker ? 5 * ((p ^ 1) + 1) : 50 + 5 * p;
}

int FaceIndex(bool attacker, int position, bool large)
{
  // The plus 1 is not clamped, so the range 0..5 rests on large units standing on even positions.
  return attacker && large ? Clamped(position) + 1 : Clamped(position);
}

int FaceDepth(bool attacker, int position, bool large)
{
  return (attacker ? 120 : 130) + FaceIndex(attacker, position, large);
}

int EffectTextDepth(bool attacker, int position, bool large)
{
  return (attacker ? 188 : 194) + FaceIndex(attacker, position, large);
}

int HitPointDepth(bool attacker, int position)
{
  return (attacker ? 200 : 220) + 3 * Clamped(position) + 2;
}

int MarkerDepth(bool attacker, int position)
{
  return (attacker ? 140 : 150) + Clamped(position);
}

int WaitingMarkDepth(bool attacker, int position)
{
  return (attacker ? 176 : 182) + Clamped(position);
}

int CityWallCount(bool capital, int villageSize)
{
  return capital ? kWalls : std::clamp(villageSize, 1, kWalls - 1);
}

int ItemDepth(bool attacker, int index)
{
  return (attacker ? kAttackerItemDepth : kDefenderItemDepth) + std::clamp(index, 0, 1);
}

int EffectMarkDepth(bool attacker, int position, int kind)
{
  return (attacker ? 290 : 310) + 3 * Clamped(position) + std::clamp(kind, 0, 2);
}

int WoundPercent(int current, int maximum)
{
  if (maximum <= 0)
    return 0;
  // Widened before the multiplication so that large hit points cannot overflow. The division drops
  // the fraction: 1 of 150 left reads 0.
  const long long percent = static_cast<long long>(current) * 100 / maximum;
  return static_cast<int>(std::clamp<long long>(percent, 0, 100));
}
}
