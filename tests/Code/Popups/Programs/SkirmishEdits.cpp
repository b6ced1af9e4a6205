/*
 * Loads the sample skirmish into a map, lets the caller's edit change it and streams the result to
 * another file. AddStackLike is a change such an edit can make, done by applying the scenario
 * visitors to the map it is given.
 */
#include "SkirmishEdits.h"

#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "SkirmishStart.h"
#include "Strategic/Tasks/MapCells.h"

#include <memory>
#include <optional>

namespace zvtest
{
bool WriteEditedSkirmish(const std::string& file, const std::function<bool(CKelmoraScenarioMap&)>& edit)
{
  const std::string sample = CSkirmishStart::SampleFile();
  CKelmoraID scenarioId = CKelmoraID::Invalid();
  CSaveDescriptionBlock block;
  if (!ReadSaveFileHeader(sample.c_str(), &scenarioId, block.Data()))
    return false;
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  {
    // The inner block closes the reading stream before the edit runs and the output is opened.
    CKelStreamEnvFile in(sample.c_str(), &scenarioId);
    if (!map->Stream(&in))
      return false;
  }
  if (!edit(*map))
    return false;
  // The description block goes out as it was read; the edit reaches only the map, not this block.
  CKelStreamEnvFile out(file.c_str(), map->GetScenarioId(), static_cast<const void*>(block.Data()));
  return map->Stream(&out);
}

bool AddStackLike(IKelmoraObjectMap* map, const CKelStack& model, const MapPosition& cell)
{
  const CKelmoraID* leaderType = GetUnitTypeId(model.GetLeaderId(), map);
  if (leaderType == nullptr ||
      !ApplyCreateStack(*leaderType, cell, CTurnNumber(1), map, CScenarioVisitor::kChange))
    return false;
  // The new stack is found again through its cell, because its id is needed to hand it to the
  // model's owner.
  const std::optional<CKelmoraID> made = GetStackAtCell(map, cell);
  return made && ApplyChangeStackOwner(*made, model.GetOwnerId(), map, CScenarioVisitor::kChange);
}
}
