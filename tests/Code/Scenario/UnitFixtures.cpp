/*
 * Finds sample types and modifiers in the loaded game data by their properties instead of by fixed
 * identifiers, and builds units from them. The global data must be loaded before any search,
 * because its tables are used without a check. Most type searches pass a condition to
 * FindUnitType, which scans in table order; MakeUnit and AddUnit then turn a type into a unit.
 */
#include "UnitFixtures.h"

#include "TestObjects.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

namespace zvtest
{
namespace
{
const TGlobalTable& Types()
{
  return *CGlobalData::Get()->GetUnitTypes();
}

// Counts the racial soldiers that name this type as their previous one. If two types name it, the
// result is 2.
int SuccessorCount(const CKelmoraID& typeId)
{
  int count = 0;
  for (const auto& entry : Types())
  {
    const IUsRacialSoldier* soldier = CastToRacialSoldier(dynamic_cast<IUsUnit*>(entry.second));
    count += soldier != nullptr && soldier->GetPrevId() != nullptr && *soldier->GetPrevId() == typeId ? 1 : 0;
  }
  return count;
}
}

IUsUnit* UnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(CGlobalData::Get()->GetUnitTypes(), typeId);
}

CKelmoraID FindUnitType(const std::function<bool(IUsUnit*)>& test)
{
  for (const auto& entry : Types())
  {
    if (test(dynamic_cast<IUsUnit*>(entry.second)))
    {
      return entry.first;
    }
  }
  // Marks the test as failed but does not stop it; the caller goes on with a default identifier.
  ADD_FAILURE() << "no such sample unit type";
  return CKelmoraID();
}

CKelmoraID LineStartSoldier()
{
  return FindUnitType(
      [](IUsUnit* type)
      {
        const IUsRacialSoldier* soldier = CastToRacialSoldier(type);
        // The count scans the whole table, so it comes last and runs only for soldiers that have
        // no previous type.
        return soldier != nullptr && soldier->GetPrevId() == nullptr && SuccessorCount(*type->GetId()) >= 2;
      });
}

CKelmoraID SmallSoldier()
{
  // The first cast limits the choice to racial soldiers; the second result is used unchecked,
  // which relies on each of them also being a soldier.
  return FindUnitType([](IUsUnit* type)
                      { return CastToRacialSoldier(type) != nullptr && CastToSoldier(type)->IsSizeSmall(); });
}

CKelmoraID BigSoldier()
{
  return FindUnitType(
      [](IUsUnit* type)
      { return CastToRacialSoldier(type) != nullptr && !CastToSoldier(type)->IsSizeSmall(); });
}

CKelmoraID LeaderType()
{
  return FindUnitType([](IUsUnit* type) { return CastToLeader(type) != nullptr; });
}

CKelmoraID TopLeaderType()
{
  return FindUnitType(
      [](IUsUnit* type)
      {
        if (CastToLeader(type) == nullptr)
          return false;
        // A second scan of the same table rejects the candidate as soon as some leader names it as
        // its previous type.
        for (const auto& entry : *CGlobalData::Get()->GetUnitTypes())
        {
          const IUsLeader* next = CastToLeader(dynamic_cast<IUsUnit*>(entry.second));
          if (next != nullptr && next->GetPrevId() != nullptr && *next->GetPrevId() == *type->GetId())
            return false;
        }
        return true;
      });
}

std::vector<CKelmoraID> ApplicableModifiers(const CKelmoraID& typeId, std::size_t count)
{
  std::vector<CKelmoraID> found;
  for (const auto& entry : *CGlobalData::Get()->GetModifiers())
  {
    const auto* modifier = dynamic_cast<const TUnitModifier*>(entry.second);
    // The size is tested first, so once enough are found no further modifier is asked.
    if (found.size() < count && modifier != nullptr && modifier->CanApplyToUnit(UnitType(typeId)))
    {
      found.push_back(entry.first);
    }
  }
  // A shortage fails the test, yet the shorter list is still returned, so a caller should not
  // index it blindly.
  EXPECT_EQ(found.size(), count) << "too few sample modifiers";
  return found;
}

CKelmoraID LeaderOnlyModifier()
{
  // Both types are looked up once, before the loop, since each lookup searches the type table.
  IUsUnit* leader = UnitType(LeaderType());
  IUsUnit* soldier = UnitType(SmallSoldier());
  for (const auto& entry : *CGlobalData::Get()->GetModifiers())
  {
    const auto* modifier = dynamic_cast<const TUnitModifier*>(entry.second);
    if (modifier != nullptr && modifier->CanApplyToUnit(leader) && !modifier->CanApplyToUnit(soldier))
    {
      return entry.first;
    }
  }
  ADD_FAILURE() << "no sample modifier for leaders only";
  return CKelmoraID();
}

CKelmoraID UnitId(int scenarioIndex, int number)
{
  return ScenarioId(scenarioIndex, "UN", number);
}

std::unique_ptr<CKelUnit> MakeUnit(int scenarioIndex, int number, const CKelmoraID& typeId)
{
  const CKelmoraID id = UnitId(scenarioIndex, number);
  auto unit = std::make_unique<CKelUnit>(&id);
  // A failed creation is reported without stopping, so the unit is returned in that case too.
  EXPECT_TRUE(unit->Create(nullptr, typeId, CTurnNumber(0)));
  return unit;
}

CKelUnit* AddUnit(CKelmoraScenarioMap& map, int number, const CKelmoraID& typeId)
{
  // The scenario index comes from the map, so the unit's identifier belongs to the same scenario.
  // Ownership is released here because the map keeps the unit.
  CKelUnit* unit = MakeUnit(map.GetScenarioId()->GetCategoryIndex(), number, typeId).release();
  EXPECT_TRUE(map.InsertObject(unit));
  return unit;
}
}
