/*
 * Clears the fog over a square around the cell for the caster and reports the caster's fog object.
 */
#include "Server/Actions/Spells/CSpellResultUnfog.h"

#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Rules/Fog.h"

bool CSpellResultUnfog::Apply()
{
  const int32_t* area = m_spell.GetArea();
  if (area == nullptr)
  {
    return false;
  }
  // At cell (4, 7) with area 1 the corners are (3, 6) and (6, 9).
  const MapRect rect{m_cell.x - *area, m_cell.y - *area, m_cell.x + 1 + *area, m_cell.y + 1 + *area};
  ChangedIds fog;
  AddPlayerFog(GetMap(), m_caster, &fog);
  for (const CKelmoraID& id : fog)
  {
    Changed(id);
  }
  return SetFogRectangle(GetMap(), m_caster, false, rect, 0);
}
