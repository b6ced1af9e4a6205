/*
 * Turns a city over to the noble's owner in a fixed order: price the defenders, destroy the stack
 * inside, empty the garrison, tell the players which units are gone, take the gold, capture the
 * city. A target that is not a city fails before anything is changed.
 */
#include "Server/Actions/Nobles/CNobleActionResultBribe.h"

#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/CityCapture.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/NobleActions.h"

#include <vector>

bool CNobleActionResultBribe::Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
                                    ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CFortification* city = FindObjectAs<CFortification>(map, &target);
  if (city == nullptr)
  {
    return false;
  }
  // The price is that of the defenders before they leave.
  const int cost = ComputeCityBribeCost(map, target);
  const CKelmoraID owner = NobleOwner(map, noble);
  if (city->GetStackId() != nullptr)
  {
    // The identifier is copied out of the city first, as DestroyStack removes the very stack it
    // names.
    const CKelmoraID inside = *city->GetStackId();
    DestroyStack(logic, &noble, &owner, inside);
  }
  // Identifiers are gathered before the first removal, so the index loop does not run over a group
  // that is shrinking.
  std::vector<CKelmoraID> garrison;
  const CKelUnitGroup* group = city->GetGroup();
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    if (const CKelmoraID* unit = group->GetUnitId(i))
    {
      garrison.push_back(*unit);
    }
  }
  CCmdEraseObjMsg erase;
  for (const CKelmoraID& unit : garrison)
  {
    // Just the units really removed are named in the erase message.
    if (ApplyRmvUnitFromGroup(unit, target, map, 1))
    {
      erase.AddErasedId(unit);
    }
  }
  logic->SendToPlayers(erase);
  AddContainer(map, CKelmoraScenario::UNITS, changed);
  ChangePlayerGold(map, noble, -cost, changed);
  return CaptureCity(logic, target, &noble, owner, true);
}
