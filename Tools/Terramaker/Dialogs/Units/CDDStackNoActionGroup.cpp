/*
 * Shows a stack group without letting its units change. CanDrop turns away unit and enrolment
 * sources but accepts a dismissal over any place, so that Drop can answer it with a message.
 */
#include "Terramaker/Dialogs/Units/CDDStackNoActionGroup.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"

namespace terramaker
{
DropState CDDStackNoActionGroup::CanDropUnit(IKelDropSource*, const POINT&)
{
  return DropState::Refused;
}

bool CDDStackNoActionGroup::CanDrop(IKelDropSource* source, const POINT& point)
{
  // This comes before the dismissal test, so a source that also carries a unit or an enrolment is
  // refused.
  if (PositionAt(point) < 0 || QueryDropExtension<IKelUnitExt>(source) ||
      QueryDropExtension<IKelEnrollExt>(source))
    return false;
  return QueryDropExtension<IKelDismissExt>(source) != nullptr || CDDStackGroup::CanDrop(source, point);
}

IKelDropSource* CDDStackNoActionGroup::Drop(IKelDropSource* source, const POINT& point)
{
  if (QueryDropExtension<IKelDismissExt>(source))
  {
    Tell("X005TA0639");
    return GetDropManager()->GetDragSource();
  }
  // Checked here as well, so that such a drop never reaches the base class, which would act on it.
  if (QueryDropExtension<IKelUnitExt>(source) || QueryDropExtension<IKelEnrollExt>(source))
    return GetDropManager()->GetDragSource();
  return CDDStackGroup::Drop(source, point);
}
}
