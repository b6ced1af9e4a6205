#include "Popups/DragDrop/Actions/CHealingAction.h"

#include "Base/CCurrency.h"
#include "Client/Session/CPhase.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"

namespace
{
constexpr const char* kHealingActionNoGold = "X005TA0510";
}

CHealingAction::CHealingAction(IKelDropManager* manager, CToggleButton* button, CPhase* phase,
                               std::int32_t acceptCursor, std::int32_t refuseCursor, const char* noBuildingText)
    : CUnitAction(manager, button, acceptCursor, refuseCursor), m_phase(phase), m_noBuildingText(noBuildingText)
{
}

const char* CHealingAction::CheckRefusal() const
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (playerId == nullptr || !PlayerOwnsBuildingOf(map, *playerId, LBuildingCategory::L_HEAL))
    return m_noBuildingText;
  const CKelPlayer* player = FindPlayer(map, *playerId);
  if (player == nullptr || player->GetBank().Get(0) == 0)
    return kHealingActionNoGold;
  return nullptr;
}

void CHealingAction::OnToggle(bool on)
{
  if (const char* refusal = CheckRefusal())
  {
    ShowText(refusal);
    KeepButtonArmedState();
    return;
  }
  CUnitAction::OnToggle(on);
}
