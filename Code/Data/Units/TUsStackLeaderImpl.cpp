/*
 * Reads what a stack leader needs from the unit row and copies its ability lists from the side
 * tables. The two ability queries then search those copies and need no registry.
 */
#include "Data/Units/TUsStackLeaderImpl.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Units/UnitChecks.h"
#include "Data/Units/UnitRow.h"

#include <algorithm>

TUsStackLeaderImpl::TUsStackLeaderImpl(const UnitRow& row)
{
  ReadIdField(m_id, row.table, "UNIT_ID");
  m_movement = ReadValidInt(row.table, "MOVE", 0, 100);
  ReadTextField(m_abilityText, row.table, "ABIL_TXT", row.registry.GetTextTable());
  m_scoutingRange = ReadValidInt(row.table, "SCOUT", 1, 7);
  m_leadership = ReadValidInt(row.table, "LEADERSHIP", 1, 6);
  ReadIntField(m_negotiate, row.table, "NEGOTIATE");
  // Both look-ups use m_id as their key, so it has to be read before them.
  m_moveAbilities = row.sides.MoveAbilities(m_id);
  m_leaderAbilities = row.sides.LeaderAbilities(m_id);
}

bool TUsStackLeaderImpl::HasMoveAbility(const LGroundCategory* ground) const
{
  // The null test comes first, so a null ground answers false and is never dereferenced.
  return ground != nullptr &&
         std::find(m_moveAbilities.begin(), m_moveAbilities.end(), *ground) != m_moveAbilities.end();
}

bool TUsStackLeaderImpl::HasLeaderAbility(const LLeaderAbility* ability) const
{
  return ability != nullptr &&
         std::find(m_leaderAbilities.begin(), m_leaderAbilities.end(), *ability) != m_leaderAbilities.end();
}
