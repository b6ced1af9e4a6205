/*
 * Supplies the wand and scroll part of aiming. The item, not its spell, is what the rules check
 * and the request names; the spell serves only to tell the base whether to mark tiles. The item's
 * id also goes to the info panel.
 */
#include "Strategic/Tasks/CTaskCastWandScroll.h"

#include "App/Phases/CPhaseGame.h"
#include "Data/Items/IItemExSpell.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/WandScrollChecks.h"
#include "Strategic/Tasks/StratCursors.h"

namespace
{
// An item without a spell extension, or whose extension has no spell id, yields a default id.
CKelmoraID CastWandScrollSpellOf(CPhaseGame& phase, const CKelmoraID& item)
{
  const IItemExSpell* spell = FindItemSpellExt(phase.GetObjectMap(), item);
  return spell != nullptr && spell->GetSpellId() != nullptr ? *spell->GetSpellId() : CKelmoraID();
}
}

CTaskCastWandScroll::CTaskCastWandScroll(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack,
                                         const CKelmoraID& holder, const CKelmoraID& item)
    : CTaskCastTarget(manager, phase, item, CastWandScrollSpellOf(phase, item)), m_stack(stack),
      m_holder(holder), m_item(item)
{
}

int CTaskCastWandScroll::CheckCell(const MapPosition& cell) const
{
  return CheckWandScrollCast(m_item, m_stack, cell, GetPhase().GetObjectMap());
}

int CTaskCastWandScroll::CursorFor(int code) const
{
  return ChooseCursor(code);
}

int CTaskCastWandScroll::ChooseCursor(int code)
{
  // Unlike the spell book's task, this one shows no refused cursor, whatever the reason.
  return code == kCastAllowed ? StratCursor::kValidTarget : StratCursor::kPlain;
}

void CTaskCastWandScroll::SendCast(const MapPosition& cell)
{
  GetPhase().CastWandScroll(m_stack, m_holder, m_item, POINT{cell.x, cell.y});
}
