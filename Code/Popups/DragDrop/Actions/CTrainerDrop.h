#pragma once

#include "Interface/DragDrop/IKelDropTarget.h"

#include <functional>

// The trainer of a training camp as a drop target: a unit of the visiting
// stack dropped on him goes back to its place and is offered the training,
// as when the training is dropped on the unit. Only the stack's unit group
// (`stack`, asked at each drop: the screen rebuilds it) is taken; `train`
// gets the dragged unit's position.
class CTrainerDrop : public IKelDropTarget
{
public:
  CTrainerDrop(IKelDropManager* manager, const RECT& rect, std::function<IKelDropSource*()> stack,
               std::function<void(int)> train);

  IKelDropManager* GetDropManager() override { return m_manager; }
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  void Draw(IDisplay*) override {}
  bool HitTest(const POINT& point) override;

private:
  IKelDropManager* m_manager;
  RECT m_rect;
  std::function<IKelDropSource*()> m_stack;
  std::function<void(int)> m_train;
};
