#pragma once

#include "Strategic/Tasks/CTaskCastTarget.h"

// Aims the spell of a wand or scroll that a stack's leader uses.
class CTaskCastWandScroll : public CTaskCastTarget
{
public:
  // holder: passed on to the request as the wand screen gives it.
  CTaskCastWandScroll(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack,
                      const CKelmoraID& holder, const CKelmoraID& item);

  int CheckCell(const MapPosition& cell) const override;

  // The cursor for the check's answer: the target cursor or the plain one.
  static int ChooseCursor(int code);

protected:
  // A refused cell shows the plain cursor.
  int CursorFor(int code) const override;
  void SendCast(const MapPosition& cell) override;

private:
  CKelmoraID m_stack;
  CKelmoraID m_holder;
  CKelmoraID m_item;
};
