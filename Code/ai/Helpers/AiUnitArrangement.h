#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CAiContext;
class CFortification;
class CKelUnitGroup;
class IKelmoraObjectMap;
class IUsSoldier;

// How the computer player arranges the units of its stacks and cities.

// A unit weighed for its place: 0 a big unit, 1 a small melee fighter,
// 2 any other.
struct AiRankedUnit
{
  CKelmoraID unitId;
  double value = 0.0;
  int kind = 2;
};

// The soldier's blow reaches only the foe next to it, whether it wounds or
// drains: it fights from the front line, and from the back only once the
// front has fallen.
bool FightsHandToHand(const IUsSoldier& soldier);
// The group's units (those the filter keeps), the strongest first.
void RankUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group, std::vector<AiRankedUnit>* ranked,
               const CKelmoraID* skip = nullptr);
// Big units to the front line, then small melee fighters, the others behind
// them, for a group of more than one unit; the new order is requested.
void ReorderStack(CAiContext& context, const CKelmoraID& containerId);
// The stack takes the garrison's better units into its places (the front
// for big and melee units, the back line for the rest), then both groups
// are arranged anew.
void ExchangeWithGarrison(CAiContext& context, const CKelmoraID& stackId, const CKelmoraID& fortificationId);
// The garrison's units a stack may take: all but one in a capital.
int GarrisonCountForHire(const CAiContext& context, const CFortification& fortification);
