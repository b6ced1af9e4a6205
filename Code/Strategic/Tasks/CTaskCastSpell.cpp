/*
 * Supplies the spell book's part of aiming: the rule check for a cell, the cursor for its answer
 * and the request that casts. The base runs the same check for marker, cursor and click, so they
 * agree on what a target is.
 */
#include "Strategic/Tasks/CTaskCastSpell.h"

#include "App/Phases/CPhaseGame.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Tasks/StratCursors.h"

CTaskCastSpell::CTaskCastSpell(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& spell)
    : CTaskCastTarget(manager, phase, spell, spell), m_spell(spell)
{
}

int CTaskCastSpell::CheckCell(const MapPosition& cell) const
{
  // Without a player nobody can cast, so each cell is refused before the rules are asked.
  const CKelmoraID* player = GetPhase().GetPlayerId();
  if (player == nullptr)
    return kCastInvalid;
  return CheckSpellCast(m_spell, *player, cell, GetPhase().GetObjectMap());
}

int CTaskCastSpell::CursorFor(int code) const
{
  return ChooseCursor(code);
}

int CTaskCastSpell::ChooseCursor(int code)
{
  if (code == kCastAllowed)
    return StratCursor::kValidTarget;
  // A spell that needs a stack where none stands keeps the plain cursor.
  return code == kCastNoStack ? StratCursor::kPlain : StratCursor::kInvalidTarget;
}

void CTaskCastSpell::SendCast(const MapPosition& cell)
{
  GetPhase().SpellCast(m_spell, POINT{cell.x, cell.y});
}
