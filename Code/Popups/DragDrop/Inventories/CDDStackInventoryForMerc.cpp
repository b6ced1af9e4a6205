/*
 * Ends a drag by forgetting the dragged item, with no count changed.
 */
#include "Popups/DragDrop/Inventories/CDDStackInventoryForMerc.h"

#include "Interface/DragDrop/IKelDropManager.h"

void CDDStackInventoryForMerc::EndDrag(std::int32_t)
{
  SetDraggedId(nullptr);
  GetDropManager()->CancelDrag();
}
