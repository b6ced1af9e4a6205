/*
 * Turns a fortification, stack or crystal into a small mark index, and that index into an image
 * name. For owned objects the owner is looked up in the object map and its race offset is added to
 * the base of the object's group, so the name table, the base constants and the offsets must stay
 * in step.
 */
#include "ImgLib/Minimap/MinimapMarks.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// A name's position is its mark index; inserting or reordering entries changes every mark behind
// that point.
constexpr const char* kMarkImages[] = {
    "GPLH0018", "GPLD0018", "GPLE0018", "GPLU0018", "GPLN0028", "GPLH0028", "GPLD0028",
    "GPLE0028", "GPLU0028", "GPLN0038", "GPLH0038", "GPLD0038", "GPLE0038", "GPLU0038",
    "GPLN0098", "GPLN0068", "GPLN0088", "GPLN0078", "GPLN0058",
};
constexpr int kNoOwnerCity = 4;
constexpr int kCapitals = 0;
constexpr int kVillages = 5;
constexpr int kNoOwnerStack = 9;
constexpr int kStacks = 10;

// 0 human, 1 dwarf, 2 heretic, 3 any other race; -1 without an owner.
int RaceOffset(const CKelmoraID* owner, const IKelmoraObjectMap* objectMap)
{
  if (owner == nullptr)
    return -1;
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, owner);
  const LRaceCategory* race = player != nullptr ? player->GetRaceCategory() : nullptr;
  if (race != nullptr && *race == LRaceCategory::L_HUMAN)
    return 0;
  if (race != nullptr && *race == LRaceCategory::L_DWARF)
    return 1;
  if (race != nullptr && *race == LRaceCategory::L_HERETIC)
    return 2;
  // Also reached when the owner id finds no player or the player has no race, so such an object
  // counts as owned, not as ownerless.
  return 3;
}
}

const char* MinimapMarkImage(int index)
{
  constexpr int count = static_cast<int>(sizeof kMarkImages / sizeof kMarkImages[0]);
  return index >= 0 && index < count ? kMarkImages[index] : nullptr;
}

int FortificationMark(const CFortification& fortification, const IKelmoraObjectMap* objectMap)
{
  const int race = RaceOffset(fortification.GetOwnerId(), objectMap);
  if (race < 0)
    return kNoOwnerCity;
  const bool capital = dynamic_cast<const CCapital*>(&fortification) != nullptr;
  // A dwarf's capital gives 0 + 1 = 1, a dwarf's village 5 + 1 = 6.
  return (capital ? kCapitals : kVillages) + race;
}

int StackMark(const CKelStack& stack, const IKelmoraObjectMap* objectMap)
{
  const int race = RaceOffset(stack.GetOwnerId(), objectMap);
  return race < 0 ? kNoOwnerStack : kStacks + race;
}

int CrystalMark(const CKelCrystal& crystal)
{
  const LResourceType* resource = crystal.GetResource();
  if (resource == nullptr)
    return 17;
  if (*resource == LResourceType::L_GOLD)
    return 14;
  if (*resource == LResourceType::L_RED)
    return 15;
  if (*resource == LResourceType::L_WHITE)
    return 18;
  if (*resource == LResourceType::L_ORANGE)
    return 16;
  // Any other resource shares the mark of a crystal without one.
  return 17;
}
