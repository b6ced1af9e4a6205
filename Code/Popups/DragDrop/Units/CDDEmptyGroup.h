#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/DragDrop/Units/CDDUnitNoGroup.h"

#include <memory>

class CEnrollUnitInterf;
class CPhase;
class IResetStackExt;
class ITask;
class ITransImage;

// The place of a city's screen where the stack inside would stand when
// there is none: a click opens the hire screen with the leaders the screen
// lists, and the leader chosen, when the player has the guild a noble needs
// and the gold, is hired through the screen.
class CDDEmptyGroup : public CDDUnitNoGroup
{
public:
  CDDEmptyGroup(IKelDropManager* manager, const RECT& rect, ITask* task, CPhase* phase,
                IResetStackExt* resetExt, const CKelmoraID& fortificationId);
  ~CDDEmptyGroup() override;

  void OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen);

protected:
  void DrawSlot(const RECT& slot, IDisplay* display) override;
  void OnSlotAction(int position) override;

private:
  ITask* m_task;
  CPhase* m_phase;
  IResetStackExt* m_resetExt;
  int m_position = 0;
  CKelmoraID m_fortificationId;
  RECT m_rect;
  std::unique_ptr<ITransImage> m_background;
  std::unique_ptr<ITransImage> m_marker;
};
