#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <vector>

// Where things stand on the battle screen. Positions 0, 2 and 4 of a group
// form its front column, 1, 3 and 5 its back column; a large unit stands on
// an even position and covers the next one too. Battlefield points are
// relative to the battlefield's top-left corner.
namespace BattleLayout
{
constexpr int kPositions = 6;
// How far a small unit's feet stand below its anchor.
constexpr int kFootDrop = 40;

// The unit's anchor on the battlefield.
POINT Anchor(bool attacker, int position);
// Where the bottom centre of the unit's picture stands.
POINT FootPoint(bool attacker, int position, bool large);
// The top-left corner of a picture of that size standing on the point.
POINT PlaceOnFoot(const POINT& foot, int width, int height);
// The centre of the bounding box of a side's six anchors.
POINT SideCentre(bool attacker);
// The battlefield's height the places are laid out for: their feet reach
// its bottom.
constexpr int kPlacesFieldHeight = 276;
// How far down every picture of the battle stands so that the units shown
// take the middle of the field: the vertical centre of their feet moved
// onto the centre of all twelve places' feet, and half of the room a
// taller field has below the places further down. A few units in the first
// lanes would otherwise stand in a strip at the top of the field, over
// empty ground. 0 without feet.
int FormationDrop(const std::vector<POINT>& feet, int fieldHeight = kPlacesFieldHeight);

// The rectangle of the unit's slot among the side's six (a large unit
// spans both of its slots: the back column lies left of the front column on
// the attacker's side and right of it on the defender's).
RECT UnitRect(const RECT* slots, bool attacker, int position, bool large);
// The hit-point text's rectangle, widened the same way.
RECT HitPointRect(const RECT* icons, bool attacker, int position, bool large);
// The slot of a one-slot mark: the unit's own, for a large defender the
// next one.
int MarkSlot(bool attacker, int position, bool large);
// The slot whose corner takes the selection and acting marks: the back
// slot for a large attacker.
int CornerSlot(bool attacker, int position, bool large);
// The whole panel: the attacker's from slot 1 to slot 4, the defender's
// from slot 0 to slot 5.
RECT PanelRect(const RECT* slots, bool attacker);

// left <= x < right and top <= y < bottom.
bool Contains(const RECT& rect, const POINT& point);
RECT Union(const RECT& a, const RECT& b);
// The rectangles share a point.
bool Overlaps(const RECT& a, const RECT& b);

// Drawing depths.
int UnitDepth(bool attacker, int position);
// The face's index: an attacker's position plus 1 when large; a defender's
// position.
int FaceIndex(bool attacker, int position, bool large);
int FaceDepth(bool attacker, int position, bool large);
int EffectTextDepth(bool attacker, int position, bool large);
int HitPointDepth(bool attacker, int position);
int MarkerDepth(bool attacker, int position);
int WaitingMarkDepth(bool attacker, int position);
// kind 0 "SPBOOST", 1 "SPLOWER", 2 "PTBOOST".
int EffectMarkDepth(bool attacker, int position, int kind);

constexpr int kBackgroundDepth = 1;
constexpr int kGroupSpellDepth = 100;
constexpr int kSelectionDepth = 260;
constexpr int kActingMarkDepth = 270;
constexpr int kAttackerItemDepth = 275;
constexpr int kDefenderItemDepth = 277;
constexpr int kForegroundDepth = 340;
// "BTN_SURRENDER", "BTN_SKIP", "BTN_RETREAT".
constexpr int kButtonHighlightDepth = 345;
// The battle's outcome over the field, once it has ended.
constexpr int kOutcomeDepth = 350;
constexpr int kSpellDirectorDepth = 370;
constexpr int kParalysisDirectorDepth = 380;
constexpr int kPetrifyDirectorDepth = 390;
constexpr int kDirectorsPerKind = 6;
constexpr int kUpgradeDirectorDepth = 400;
// Offsets from a unit's depth.
constexpr int kIndividualSpellOffset = 1;
constexpr int kStillEffectOffset = 2;
constexpr int kUpgradeOffset = 3;

// The city walls shown before a defender in a city: all six for a capital,
// the first n for a village of size n (sizes outside 1..5 taken as the
// nearest).
constexpr int kWalls = 6;
int CityWallCount(bool capital, int villageSize);
// The depth of a side's battle item 0 or 1.
int ItemDepth(bool attacker, int index);

// The share of hit points left, 0..100; 0 for a maximum of 0 or less.
int WoundPercent(int current, int maximum);
}
