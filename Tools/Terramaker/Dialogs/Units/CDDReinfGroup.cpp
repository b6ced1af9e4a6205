/*
 * Answers a dismissal dropped on a guardian with a message and leaves every other drop to
 * CDDStackGroup, whose own Drop does not test for guardians.
 */
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"

namespace terramaker
{
IKelDropSource* CDDReinfGroup::Drop(IKelDropSource* source, const POINT& point)
{
  if (QueryDropExtension<IKelDismissExt>(source) && IsGuardianAt(PositionAt(point)))
  {
    Tell("X005TA0640");
    return GetDropManager()->GetDragSource();
  }
  return CDDStackGroup::Drop(source, point);
}
}
