#include "Scenario/Visitors/Stacks/StackCreation.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>

bool CanCreateListedUnit(const IKelmoraObjectMap* map, const CKelUnitList* units, const CKelmoraID& typeId,
                         const CTurnNumber& creationTurn)
{
  return units != nullptr &&
         FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId) != nullptr &&
         creationTurn.IsValid() && IsFreeId(map, units->MakeNewUnitId());
}

CKelUnit* CreateListedUnit(IKelmoraObjectMap* map, CKelUnitList* units, const CKelmoraID& typeId,
                           const CTurnNumber& creationTurn)
{
  const CKelmoraID unitId = units->MakeNewUnitId();
  auto unit = std::make_unique<CKelUnit>(&unitId);
  if (!unit->Create(map, typeId, creationTurn))
  {
    return nullptr;
  }
  CKelUnit* inserted = InsertNewObject(map, std::move(unit));
  return inserted != nullptr && units->Add(map, unitId) ? inserted : nullptr;
}

CKelmoraID FindStackLeaderType(const CKelmoraID& typeId)
{
  IUsUnit* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  return CastToStackLeader(type) != nullptr ? typeId : CKelmoraID();
}

bool CanCreateStack(const IKelmoraObjectMap* map, const CKelmoraID& leaderType,
                    const CTurnNumber& creationTurn, const CKelmoraID* ownerId, const MapPosition& position)
{
  const CKelUnitList* units = GetUnitList(map);
  const CKelStackList* stacks = GetStackList(map);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  return leaderType.IsValid() && creationTurn.IsValid() && units != nullptr && stacks != nullptr &&
         plan != nullptr && IsFreeId(map, units->MakeNewUnitId()) &&
         IsFreeId(map, stacks->MakeNewStackId()) && plan->IsInside(position) &&
         plan->FindObjectAt(position, CKelStack::kIdType) == nullptr &&
         (ownerId == nullptr || FindObjectAs<CKelPlayer>(map, ownerId) != nullptr);
}

CKelStack* CreateStack(IKelmoraObjectMap* map, CKelUnitList* units, CKelStackList* stacks, CKelmoraPlan* plan,
                       const CKelmoraID& leaderType, const CTurnNumber& creationTurn,
                       const CKelmoraID* ownerId, const MapPosition& position)
{
  const CKelUnit* leader = CreateListedUnit(map, units, leaderType, creationTurn);
  if (leader == nullptr)
  {
    return nullptr;
  }
  const CKelmoraID unitId = *leader->GetId();
  const CKelmoraID stackId = stacks->MakeNewStackId();
  CKelStack* stack = InsertNewObject(map, std::make_unique<CKelStack>(&stackId));
  if (stack == nullptr || !stack->Create(map, unitId, ownerId, position) || !stacks->Add(map, stackId) ||
      !plan->AddElement(stack))
  {
    return nullptr;
  }
  return stack;
}
