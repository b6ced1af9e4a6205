#include "Popups/DragDrop/Actions/CTrainingUnit.h"

#include "Base/CCurrency.h"
#include "Client/Session/CPhase.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/PlayerMeans.h"

namespace
{
constexpr const char* kTrainingUnitRefusal = "X005TA0391";
}

CTrainingUnit::CTrainingUnit(IKelDropManager* manager, CToggleButton* button, const CKelmoraID& siteId,
                             const CKelmoraID& stackId, CPhase* phase)
    : CUnitAction(manager, button, kAcceptCursor, kRefuseCursor), m_siteId(siteId), m_stackId(stackId),
      m_phase(phase)
{
}

IKelDropSourceExt* CTrainingUnit::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelTrainingExt>(type) ? static_cast<IKelTrainingExt*>(this) : nullptr;
}

bool CTrainingUnit::CanTrainAny() const
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(map, *playerId) : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  if (player == nullptr || player->GetBank().Get(0) < 1 || stack == nullptr || stack->GetGroup() == nullptr)
    return false;
  CKelUnitGroup::IdSet units;
  stack->GetGroup()->CollectUnitIds(&units);
  for (const CKelmoraID& unitId : units)
  {
    CKelUnit* unit = FindCreatedUnit(map, unitId);
    IUsSoldier* soldier = unit ? CastToSoldier(unit->GetUnitType()) : nullptr;
    const CCurrency* cost = soldier ? soldier->GetTrainingCost() : nullptr;
    if (cost && !player->GetBank().IsAnyLess(*cost))
      return true;
  }
  return false;
}

void CTrainingUnit::OnToggle(bool on)
{
  if (on && !CanTrainAny())
  {
    ShowText(kTrainingUnitRefusal);
    on = false;
  }
  CUnitAction::OnToggle(on);
}
