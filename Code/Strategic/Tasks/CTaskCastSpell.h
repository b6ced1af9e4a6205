#pragma once

#include "Strategic/Tasks/CTaskCastTarget.h"

// Aims a spell of the player's spell book.
class CTaskCastSpell : public CTaskCastTarget
{
public:
  CTaskCastSpell(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& spell);

  int CheckCell(const MapPosition& cell) const override;

  // The cursor for the check's answer: the target cursor, the refused
  // one, or the plain one where the spell needs a stack and none stands.
  static int ChooseCursor(int code);

protected:
  // A spell that needs a stack shows the plain cursor where none stands.
  int CursorFor(int code) const override;
  void SendCast(const MapPosition& cell) override;

private:
  CKelmoraID m_spell;
};
