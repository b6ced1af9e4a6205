/*
 * Picks, places, moves and erases scenario objects on behalf of the object tools. The edits go
 * through Apply functions that take a mode, kCheck to ask whether a change is allowed and kChange
 * to make it. Several placements then find the new object again by its cell and type, to give it a
 * name, contents or a facing. Moving, erasing and choosing a dialog start from an id and test its
 * class step by step. Unit, lord and item types come from the global tables, and callers must
 * expect that a table or a fitting entry is absent.
 */
#include "Terramaker/Tasks/Object/ObjectEdits.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "ImgLib/Tables/BagImg.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Terramaker/Names/DefaultNameTable.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <strings.h>

#include <string>
#include <vector>

namespace terramaker
{
namespace
{
constexpr int kEditCheck = CScenarioVisitor::kCheck;
constexpr int kEditChange = CScenarioVisitor::kChange;

// The element of that class covering the cell, or null.
template <class T> T* ElementAt(const IKelmoraObjectMap* map, const MapPosition& cell, int type)
{
  // Null has three causes: no plan, no id of that type on the cell, or an object that is not a T.
  // The last one matters for villages, which are looked up under the type shared by all
  // fortifications.
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const CKelmoraID* id = plan != nullptr ? plan->FindObjectAt(cell, type) : nullptr;
  return id != nullptr ? FindObjectAs<T>(map, id) : nullptr;
}

std::string RandomName(const DefaultNameTable* names)
{
  // Cut to the longest name allowed; a shorter one passes unchanged. A missing table gives an
  // empty name.
  return names != nullptr ? names->GetRandomName().substr(0, DefaultNameTable::kMaxName) : std::string();
}

std::string RandomDescription(const DefaultNameTable* names)
{
  return names != nullptr ? names->GetRandomDescription().substr(0, DefaultNameTable::kMaxDescription)
                          : std::string();
}

bool IsWater(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  LGroundCategory ground;
  // The ground is read only after GetGround has succeeded, since the variable has no value before
  // that. A cell whose ground cannot be read counts as land.
  return terrain != nullptr && terrain->GetGround(&ground, cell, map) && ground == LGroundCategory::L_WATER;
}

std::string WaterBagImage()
{
  CImgID name;
  // Returned as a std::string, so the result does not depend on the local name buffer.
  return BagImg::GetDefaultName(name);
}

// Puts the first healing potion of the item table that goes in into the bag.
void AddHealingPotion(IKelmoraObjectMap* map, const CKelmoraID& bag)
{
  const TItemTypeList* items = LoadedTable(&CGlobalData::GetItemTypes);
  if (items == nullptr)
  {
    return;
  }
  for (auto it = items->Begin(); it != items->End(); ++it)
  {
    const IItem* item = dynamic_cast<const IItem*>(it->second);
    // Creation is the last test in the chain, so it is tried for healing potions alone. When one
    // is refused, the search goes on to the next; if none goes in, the bag simply gets no potion.
    if (item != nullptr && item->GetCategory() != nullptr &&
        *item->GetCategory() == LItemCategory::L_POTION_HEAL &&
        ApplyCreateItem(bag, it->first, map, kEditChange))
    {
      return;
    }
  }
}

bool IsRacelessSoldier(IUsUnit* unit, IUsSoldier** soldier)
{
  *soldier = CastToSoldier(unit);
  // The soldier is written in either case and is null for a unit of another kind. A soldier counts
  // as raceless when it has no race id.
  return *soldier != nullptr && (*soldier)->GetRaceId() == nullptr;
}

// The first unit type of the table that passes.
template <class Test> CKelmoraID FirstUnitType(Test test)
{
  const TGlobalTable* units = LoadedTable(&CGlobalData::GetUnitTypes);
  if (units == nullptr)
  {
    return CKelmoraID();
  }
  // The table's own order decides which type is first. An invalid id stands for both a missing
  // table and no match, so callers have to test it before use.
  for (const auto& [id, record] : *units)
  {
    IUsUnit* unit = dynamic_cast<IUsUnit*>(record);
    if (unit != nullptr && test(unit))
    {
      return id;
    }
  }
  return CKelmoraID();
}

bool HasFortificationStack(const CKelStack* stack)
{
  // A null stack is accepted, so the result of a failed lookup can be passed straight in.
  return stack != nullptr && stack->GetInsideId() != nullptr;
}

bool MoveBag(IKelmoraObjectMap* map, const CKelBag& bag, const MapPosition& cell, const char* landImage,
             int mode)
{
  const CKelmoraID id = *bag.GetId();
  if (!ApplyMoveBag(id, cell, map, mode))
  {
    return false;
  }
  // A check ends here, because the picture is changed only after a real move.
  if (mode != kEditChange)
  {
    return true;
  }
  const std::string water = WaterBagImage();
  // The bag's picture, compared without regard to case, tells whether it now looks like a water
  // bag. On water any other picture is replaced by the water one; on land only the water picture
  // is replaced, by landImage. A bag moved from land to land therefore keeps the picture it had.
  const bool onDefault = bag.GetImage() != nullptr && strcasecmp(bag.GetImage(), water.c_str()) == 0;
  if (IsWater(map, cell) && !onDefault)
  {
    ApplyChangeBagImage(id, water.c_str(), map, kEditChange);
  }
  else if (!IsWater(map, cell) && onDefault && landImage != nullptr)
  {
    ApplyChangeBagImage(id, landImage, map, kEditChange);
  }
  return true;
}

// A village loses its visiting stack (its units, then the stack) and its
// garrison before its own erasure.
void EmptyVillage(IKelmoraObjectMap* map, const CFortification& village)
{
  if (const CKelmoraID* stackId = village.GetStackId())
  {
    // Copied because the id is still needed while the edits below change the stack that the
    // village refers to.
    const CKelmoraID stack = *stackId;
    if (const CKelStack* visitor = FindObjectAs<CKelStack>(map, &stack))
    {
      // The ids are collected before anything is removed. Removing units while walking the group
      // by index could skip some of them, as both the count and the positions may change.
      std::vector<CKelmoraID> units;
      const CKelUnitGroup* group = visitor->GetGroup();
      for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
      {
        const CKelmoraID* unit = group->GetUnitId(i);
        // The leader is not removed on its own: it stays in the group until the stack itself is
        // erased.
        if (unit != nullptr && !CKelmoraID::Equal(unit, visitor->GetLeaderId()))
        {
          units.push_back(*unit);
        }
      }
      for (const CKelmoraID& unit : units)
      {
        ApplyRmvUnitFromGroup(unit, stack, map, kEditChange);
      }
      ApplyEraseStack(stack, map, kEditChange);
    }
  }
  // The garrison is collected first for the same reason, but here every unit found is taken, with
  // no exception for a leader.
  std::vector<CKelmoraID> garrison;
  const CKelUnitGroup* group = village.GetGroup();
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    if (const CKelmoraID* unit = group->GetUnitId(i))
    {
      garrison.push_back(*unit);
    }
  }
  for (const CKelmoraID& unit : garrison)
  {
    ApplyRmvUnitFromGroup(unit, *village.GetId(), map, kEditChange);
  }
}

bool EraseByKind(IKelmoraObjectMap* map, EraseKind kind, const CKelmoraID& id, int mode)
{
  switch (kind)
  {
  case EraseKind::kLandmark:
    return ApplyEraseLandmark(id, map, mode);
  case EraseKind::kVillage:
    return ApplyDestroyVillage(id, map, mode);
  case EraseKind::kStack:
    return ApplyEraseStack(id, map, mode);
  case EraseKind::kBag:
    return ApplyEraseBag(id, map, mode);
  case EraseKind::kRoad:
    return ApplyEraseRoad(id, map, mode);
  case EraseKind::kSite:
    return ApplyEraseSite(id, map, mode);
  case EraseKind::kRuin:
    return ApplyEraseRuin(id, map, mode);
  case EraseKind::kCrystal:
    return ApplyDestroyCrystal(id, map, mode);
  case EraseKind::kOther:
    break;
  }
  // A kind without an erase call is refused in both modes, so EraseObject stops at its check for
  // it.
  return false;
}
}

CKelmoraID PickElementAt(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  std::vector<CKelmoraID> ids;
  if (plan == nullptr || !plan->GetObjectsAt(&ids, cell) || ids.empty())
  {
    return CKelmoraID();
  }
  // Anything else on the cell wins over a road: with a road and a bag the bag is picked, whichever
  // comes first in the list. If there are only roads, the last id is returned.
  for (const CKelmoraID& id : ids)
  {
    if (id.GetType() != CKelRoad::kIdType)
    {
      return id;
    }
  }
  return ids.back();
}

CKelmoraID PickObjectAt(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraID id = PickElementAt(map, cell);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
  // Because the id is turned into that of the fortification here, the tools that pick this way act
  // on the city and not on the stack inside it.
  return HasFortificationStack(stack) ? *stack->GetInsideId() : id;
}

bool PlaceBag(IKelmoraObjectMap* map, const MapPosition& cell, const char* landImage, int mode)
{
  // For a check the land picture is passed on as given; choosing between land and water is left to
  // the change.
  if (mode != kEditChange)
  {
    return ApplyCreateBag(cell, landImage, map, mode);
  }
  // On water the default picture takes the place of landImage. A null landImage becomes an empty
  // string, so the pointer passed on is never null.
  const std::string image =
      IsWater(map, cell) ? WaterBagImage() : std::string(landImage != nullptr ? landImage : "");
  if (!ApplyCreateBag(cell, image.c_str(), map, kEditChange))
  {
    return false;
  }
  // The create call reports only success, so the new bag has to be found by its cell. The result
  // stays true even if the potion cannot be added.
  if (const CKelBag* bag = ElementAt<CKelBag>(map, cell, CKelBag::kIdType))
  {
    AddHealingPotion(map, *bag->GetId());
  }
  return true;
}

bool PlaceVillage(IKelmoraObjectMap* map, const MapPosition& cell, const DefaultNameTable* names, int mode)
{
  if (!ApplyCreateVillage(cell, map, mode))
  {
    return false;
  }
  // Names are given only on a real change and when a table was passed. Whether the naming works
  // does not affect the result, as the village already stands.
  if (mode == kEditChange && names != nullptr)
  {
    if (const CKelVillage* village = ElementAt<CKelVillage>(map, cell, CFortification::kIdType))
    {
      ApplyChangeFortificationInfo(*village->GetId(), RandomName(names).c_str(),
                                   RandomDescription(names).c_str(), map, kEditChange);
    }
  }
  return true;
}

bool PlaceRoad(IKelmoraObjectMap* map, const MapPosition& cell, int mode)
{
  // A change is preceded by its own check, so callers need not make one. In check mode the second
  // call is skipped and the first answer is final.
  return ApplyCreateRoad(cell, map, kEditCheck) && (mode == kEditCheck || ApplyCreateRoad(cell, map, mode));
}

bool PlaceRuin(IKelmoraObjectMap* map, const MapPosition& cell, const char* normalImage,
               const char* lootedImage, const DefaultNameTable* names, int mode)
{
  // The check passes the normal picture in both places; the looted one comes into play only when
  // the ruin is really created.
  if (mode != kEditChange)
  {
    return ApplyCreateRuin(cell, normalImage, normalImage, map, mode);
  }
  if (!ApplyCreateRuin(cell, normalImage, lootedImage, map, kEditChange))
  {
    return false;
  }
  if (const CKelRuin* ruin = ElementAt<CKelRuin>(map, cell, CKelRuin::kIdType))
  {
    // Kept as a copy, as several edits of the ruin follow and each needs its id.
    const CKelmoraID id = *ruin->GetId();
    const CKelmoraID guard = GuardUnitType();
    // If the unit table offers no suitable type, the ruin is left without this guard but is still
    // named and given its prize.
    if (guard.IsValid())
    {
      ApplyAddUnitToGroup(guard, id, 0, CTurnNumber(0), map, kEditChange);
    }
    if (names != nullptr)
    {
      ApplyChangeRuinInfo(id, RandomName(names).c_str(), RandomDescription(names).c_str(), map, kEditChange);
    }
    CCurrency prize;
    // Sets the amount marked G to 100 and the other four to zero.
    prize.Parse("G0100:R0000:Y0000:E0000:W0000");
    ApplyChangeRuinPrize(id, prize, nullptr, map, kEditChange);
  }
  return true;
}

bool PlaceSite(IKelmoraObjectMap* map, const LSiteCategory& kind, const MapPosition& cell, const char* image,
               const DefaultNameTable* names, int mode)
{
  // Runs in the caller's mode, so for a check this answer is the whole result. The naming below
  // follows only a change.
  if (!ApplyCreateSite(kind, cell, image, "", map, mode))
  {
    return false;
  }
  if (mode == kEditChange && names != nullptr)
  {
    if (const CKelSite* site = ElementAt<CKelSite>(map, cell, CKelSite::kIdType))
    {
      ApplyChangeSiteInfo(*site->GetId(), RandomName(names).c_str(), RandomDescription(names).c_str(), map,
                          kEditChange);
    }
  }
  return true;
}

StackPlacement PlaceStack(IKelmoraObjectMap* map, const CKelmoraID& leaderType, const MapPosition& cell,
                          int mode)
{
  if (!leaderType.IsValid())
  {
    return StackPlacement::kRefused;
  }
  // For a check, kPlaced means that the stack could be placed. The limit on stacks is tested only
  // for a change, so kLimit never comes from a check.
  if (mode != kEditChange)
  {
    return ApplyCreateStack(leaderType, cell, CTurnNumber(0), map, mode) ? StackPlacement::kPlaced
                                                                         : StackPlacement::kRefused;
  }
  const CKelStackList* stacks = GetStackList(map);
  // Tested before creation: the stack that brings the count to kMaxStacks is accepted and the next
  // one is not. A map without a stack list skips the test.
  if (stacks != nullptr && stacks->GetCount() >= kMaxStacks)
  {
    return StackPlacement::kLimit;
  }
  if (!ApplyCreateStack(leaderType, cell, CTurnNumber(0), map, kEditChange))
  {
    return StackPlacement::kRefused;
  }
  CKelStack* stack = ElementAt<CKelStack>(map, cell, CKelStack::kIdType);
  if (stack == nullptr)
  {
    return StackPlacement::kRefused;
  }
  // The argument of RandomCrt must match the number of entries, because its result is used
  // directly as the index.
  static constexpr int kFacings[] = {0, 7, 6};
  stack->SetFacing(kFacings[RandomCrt(3)]);
  return StackPlacement::kPlaced;
}

bool PlaceCrystal(IKelmoraObjectMap* map, const LResourceType& resource, const MapPosition& cell, int mode)
{
  return ApplyCreateCrystal(resource, cell, map, mode);
}

bool PlaceLandmark(IKelmoraObjectMap* map, const CKelmoraID& landmarkType, const MapPosition& cell, int mode)
{
  return ApplyCreateLandmark(landmarkType, cell, map, mode);
}

bool PlaceCapital(IKelmoraObjectMap* map, const LRaceCategory& race, const MapPosition& cell, int mode)
{
  // A capital is not created by itself but by adding a player, for whom the warrior lord of the
  // race is used. A race without such a lord, or a missing lord table, is refused in either mode.
  const TGlobalTable* lords = LoadedTable(&CGlobalData::GetLords);
  const TLordType* lord = lords != nullptr ? lords->FindLord(race, LLordCategory::L_WARRIOR) : nullptr;
  return lord != nullptr && ApplyAddPlayer(*lord->GetId(), cell, map, mode);
}

CKelmoraID GuardUnitType()
{
  return FirstUnitType(
      [](IUsUnit* unit)
      {
        IUsSoldier* soldier = nullptr;
        // Requires that the soldier is not a leader, while NewStackLeaderType requires that it is
        // one, so the two never return the same type.
        return IsRacelessSoldier(unit, &soldier) && CastToStackLeader(unit) == nullptr;
      });
}

CKelmoraID NewStackLeaderType()
{
  const auto leads = [](IUsUnit* unit, int most)
  {
    IUsSoldier* soldier = nullptr;
    IUsStackLeader* leader = CastToStackLeader(unit);
    return IsRacelessSoldier(unit, &soldier) && leader != nullptr && leader->GetLeadership() <= most;
  };
  // Prefers a leader with a leadership of at most 4, and searches again with a limit of 1073741824
  // only when there is none. With leaderships 5 and 3 in table order the second is chosen; with 5
  // and 6, the first.
  const CKelmoraID small = FirstUnitType([&](IUsUnit* unit) { return leads(unit, 4); });
  return small.IsValid() ? small : FirstUnitType([&](IUsUnit* unit) { return leads(unit, 1 << 30); });
}

bool MoveObject(IKelmoraObjectMap* map, const CKelmoraID& id, const MapPosition& cell, const char* landImage,
                int mode)
{
  // The first class that matches decides which move is applied, and landImage matters to bags
  // alone. An object that fits none of the tests cannot be moved, and false is returned in both
  // modes.
  if (FindObjectAs<CFortification>(map, &id) != nullptr)
  {
    return ApplyMoveFortification(id, cell, map, mode);
  }
  if (FindObjectAs<CKelLandmark>(map, &id) != nullptr)
  {
    return ApplyMoveLandmark(id, cell, map, mode);
  }
  if (FindObjectAs<CKelStack>(map, &id) != nullptr)
  {
    return ApplyMoveStack(id, cell, map, mode);
  }
  if (const CKelBag* bag = FindObjectAs<CKelBag>(map, &id))
  {
    return MoveBag(map, *bag, cell, landImage, mode);
  }
  if (FindObjectAs<CKelSite>(map, &id) != nullptr)
  {
    return ApplyMoveSite(id, cell, map, mode);
  }
  if (FindObjectAs<CKelRuin>(map, &id) != nullptr)
  {
    return ApplyMoveRuin(id, cell, map, mode);
  }
  if (FindObjectAs<CKelCrystal>(map, &id) != nullptr)
  {
    return ApplyMoveCrystal(id, cell, map, mode);
  }
  return false;
}

EraseKind EraseKindOf(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  if (FindObjectAs<CKelLandmark>(map, &id) != nullptr)
  {
    return EraseKind::kLandmark;
  }
  // Tested as a village and not as a fortification in general, so that a capital falls through to
  // kOther and cannot be erased.
  if (FindObjectAs<CKelVillage>(map, &id) != nullptr)
  {
    return EraseKind::kVillage;
  }
  if (FindObjectAs<CKelStack>(map, &id) != nullptr)
  {
    return EraseKind::kStack;
  }
  if (FindObjectAs<CKelBag>(map, &id) != nullptr)
  {
    return EraseKind::kBag;
  }
  if (FindObjectAs<CKelRoad>(map, &id) != nullptr)
  {
    return EraseKind::kRoad;
  }
  if (FindObjectAs<CKelSite>(map, &id) != nullptr)
  {
    return EraseKind::kSite;
  }
  if (FindObjectAs<CKelRuin>(map, &id) != nullptr)
  {
    return EraseKind::kRuin;
  }
  if (FindObjectAs<CKelCrystal>(map, &id) != nullptr)
  {
    return EraseKind::kCrystal;
  }
  return EraseKind::kOther;
}

const char* EraseKindText(EraseKind kind)
{
  // Sites and ruins share one text. kOther leaves the switch for the last return, so the result is
  // never null.
  switch (kind)
  {
  case EraseKind::kLandmark:
    return "X005TA0005";
  case EraseKind::kVillage:
    return "X005TA0004";
  case EraseKind::kStack:
    return "X005TA0006";
  case EraseKind::kBag:
    return "X005TA0007";
  case EraseKind::kRoad:
    return "X005TA0009";
  case EraseKind::kSite:
  case EraseKind::kRuin:
    return "X005TA0016";
  case EraseKind::kCrystal:
    return "X005TA0646";
  case EraseKind::kOther:
    break;
  }
  return "X005TA0008";
}

bool EraseObject(IKelmoraObjectMap* map, const CKelmoraID& id, const std::function<void()>& beforeChange)
{
  const EraseKind kind = EraseKindOf(map, id);
  if (kind == EraseKind::kVillage)
  {
    // The village is checked whole before its stack and garrison leave: a
    // refused erase changes nothing.
    const CFortification* village = FindObjectAs<CFortification>(map, &id);
    if (village == nullptr || !CanDestroyVillageWithoutStack(id, map))
    {
      return false;
    }
    // These are real changes made ahead of the check below, which therefore judges the village
    // with its visitors and garrison already gone.
    EmptyVillage(map, *village);
  }
  if (!EraseByKind(map, kind, id, kEditCheck))
  {
    return false;
  }
  // Called once the check has passed, while the object is still on the map, so the caller can
  // still look it up. A village has been emptied by then. The test is needed because calling an
  // empty std::function throws.
  if (beforeChange)
  {
    beforeChange();
  }
  return EraseByKind(map, kind, id, kEditChange);
}

ObjectDialog ObjectDialogOf(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
  // Resolved here as well, so callers may pass the id of a stack inside a city. After this step
  // kStack is left for stacks that stand in the open.
  const CKelmoraID object = HasFortificationStack(stack) ? *stack->GetInsideId() : id;
  if (FindObjectAs<CKelBag>(map, &object) != nullptr)
  {
    return ObjectDialog::kBag;
  }
  if (FindObjectAs<CKelStack>(map, &object) != nullptr)
  {
    return ObjectDialog::kStack;
  }
  if (FindObjectAs<CKelVillage>(map, &object) != nullptr)
  {
    return ObjectDialog::kVillage;
  }
  if (FindObjectAs<CCapital>(map, &object) != nullptr)
  {
    return ObjectDialog::kCapital;
  }
  // Each kind of site has its own dialog, so sites are tested by their exact classes and not
  // through CKelSite, as moving and erasing do.
  if (FindObjectAs<CKelSiteMerchant>(map, &object) != nullptr)
  {
    return ObjectDialog::kMerchant;
  }
  if (FindObjectAs<CKelSiteMage>(map, &object) != nullptr)
  {
    return ObjectDialog::kMageTower;
  }
  if (FindObjectAs<CKelSiteTrainer>(map, &object) != nullptr)
  {
    return ObjectDialog::kTrainer;
  }
  if (FindObjectAs<CKelSiteMercs>(map, &object) != nullptr)
  {
    return ObjectDialog::kMercenaries;
  }
  if (FindObjectAs<CKelRuin>(map, &object) != nullptr)
  {
    return ObjectDialog::kRuin;
  }
  // CTaskObjProp takes this answer as a reason to ignore the click before it builds a dialog.
  return ObjectDialog::kNone;
}
}
