#pragma once

#include "Interface/MsgBox/CQuestionBox.h"
#include "Strategic/Tasks/CTaskStackOrder.h"

#include <memory>

class CMovePathDisplay;

// The rod button's task: the player picks where the selected stack's
// leader plants a rod. A first click on an allowed spot plans the walk
// there, a second one either asks to plant (the stack gets there this
// turn) or sends the stack on its way.
class CTaskDropRod : public CTaskStackOrder
{
public:
  CTaskDropRod(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection);
  ~CTaskDropRod() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  // 0 when the rod may stand on the cell; 1 while the stack has commands to
  // come; else the rod rules' refusal.
  int CheckSpot(const MapPosition& cell) const;
  bool HasOpenBox() const { return m_box.IsOpen(); }

private:
  bool ClickSpot(const MapPosition& cell);
  void OnPlantAnswer(bool yes);

  std::unique_ptr<CMovePathDisplay> m_path;
  CQuestionBox m_box{true};
};
