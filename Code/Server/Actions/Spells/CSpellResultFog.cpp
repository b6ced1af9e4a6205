/*
 * Lays fog over a square around the cell for the players other than the caster, and reports their
 * fog objects.
 */
#include "Server/Actions/Spells/CSpellResultFog.h"

#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Rules/Fog.h"

bool CSpellResultFog::Apply()
{
  const int32_t* area = m_spell.GetArea();
  const CKelPlayerList* players = GetPlayerList(GetMap());
  if (area == nullptr || players == nullptr)
  {
    return false;
  }
  // At cell (10, 10) with area 2 the corners are (8, 8) and (13, 13), a span of 5 cells.
  const MapRect rect{m_cell.x - *area, m_cell.y - *area, m_cell.x + 1 + *area, m_cell.y + 1 + *area};
  ChangedIds fogs;
  for (const CKelmoraID& player : *players)
  {
    if (!(player == m_caster))
    {
      SetFogRectangle(GetMap(), player, true, rect, 0);
      AddPlayerFog(GetMap(), player, &fogs);
    }
  }
  for (const CKelmoraID& id : fogs)
  {
    Changed(id);
  }
  return true;
}
