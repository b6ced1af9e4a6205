#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

class CKelmoraID;
class IDisplay;
class IKelmoraObjectMap;
struct UnitTypeLines;

// Units drawn into a slot's own surface: the face at the slot's left, the
// description beside it. Each draws nothing when the display will not lock.

// The unit type's face at (2, 2).
void DrawUnitTypeFace(const CKelmoraID& typeId, IDisplay* display);
// The same face dimmed, for a unit type that may not be had.
void DrawUnitTypeFaceDimmed(const CKelmoraID& typeId, IDisplay* display);
// Formatted text in the rectangle from (left, 0) to the slot's far corner.
void DrawSlotText(IDisplay* display, int left, const char* text);
// The unit type's text from x 120 to the slot's right.
void DrawUnitTypeInfo(const CKelmoraID& typeId, IDisplay* display, const UnitTypeLines& lines);
// The face of the unit's type at (2, 2); the dead face for a dead unit.
void DrawUnitFace(IDisplay* display, const CKelmoraID& unitId, const IKelmoraObjectMap* map);
// The unit's description from x 115 in a large slot, from x 60 in a small one.
void DrawUnitText(IDisplay* display, const CKelmoraID& unitId, const IKelmoraObjectMap* map, bool large,
                  bool ownName, bool hitPoints);
// The face, then the text.
void DrawUnitSlot(const CKelmoraID& unitId, IDisplay* display, const IKelmoraObjectMap* map, bool large,
                  bool ownName, bool hitPoints);
// The frame of the selected line: black, from (0, 1) to (width - 1, height - 2).
void DrawHighlightFrame(IDisplay* display);
// A one-pixel frame just outside the rectangle in the nearest colour to the
// packed one.
void DrawFrameAround(IDisplay* display, const RECT& rect, uint32_t colour);

// Where the texts start: the face column of a large slot and of a small one.
constexpr int kLargeFaceColumn = 110;
constexpr int kSmallFaceColumn = 55;
