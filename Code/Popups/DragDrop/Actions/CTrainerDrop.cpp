/*
 * Takes a unit dragged from one particular source, ends that drag as cancelled and hands the
 * unit's position to a callback. Drop repeats the test of CanDrop before it acts.
 */
#include "Popups/DragDrop/Actions/CTrainerDrop.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Popups/DragDrop/Extensions/DropExtensionType.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"
#include "Popups/DragDrop/Frames/DropState.h"

#include <utility>

CTrainerDrop::CTrainerDrop(IKelDropManager* manager, const RECT& rect, std::function<IKelDropSource*()> stack,
                           std::function<void(int)> train)
    : m_manager(manager), m_rect(rect), m_stack(std::move(stack)), m_train(std::move(train))
{
}

bool CTrainerDrop::CanDrop(IKelDropSource* source, const POINT&)
{
  return source != nullptr && source == m_stack() && QueryDropExtension<IKelUnitExt>(source) != nullptr;
}

IKelDropSource* CTrainerDrop::Drop(IKelDropSource* source, const POINT& point)
{
  // A refused drop changes nothing and returns the source that is still being dragged.
  if (!CanDrop(source, point))
    return m_manager->GetDragSource();
  // The position is read first, because it belongs to the drag that the cancel ends.
  const int position = QueryDropExtension<IKelUnitExt>(source)->GetDragPosition();
  // The unit goes back to its place before the question covers the screen.
  m_manager->CancelDrag();
  m_train(position);
  return nullptr;
}

bool CTrainerDrop::HitTest(const POINT& point)
{
  return IsInRect(m_rect, point);
}
