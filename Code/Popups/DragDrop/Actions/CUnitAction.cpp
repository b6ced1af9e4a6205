/*
 * Gives armed actions their shared behaviour: two cursors made once and lent out during the drag,
 * a rule for when the drag ends, and helpers to show a text and to bring the toggle back in line
 * with the drag source.
 */
#include "Popups/DragDrop/Actions/CUnitAction.h"

#include "Base/CKelmoraID.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/SymbolCursor.h"

CUnitAction::CUnitAction(IKelDropManager* manager, CToggleButton* button, std::int32_t acceptCursor,
                         std::int32_t refuseCursor)
    : CKelDropAction(manager, button), m_accept(CreateSymbolCursor(acceptCursor)),
      m_refuse(CreateSymbolCursor(refuseCursor))
{
}

// Defined here, where CInterfCursor is a complete type, as the unique_ptr members need to delete
// it.
CUnitAction::~CUnitAction() = default;

void CUnitAction::GetDragCursor(bool targetAccepts, CInterfCursor** cursor)
{
  if (cursor)
    *cursor = targetAccepts ? m_accept.get() : m_refuse.get();
}

void CUnitAction::EndDrag(std::int32_t value)
{
  if (value == 1)
    GetDropManager()->CancelDrag();
}

void CUnitAction::ShowText(const char* textId)
{
  GetDropManager()->ShowMessage(InterfText(CKelmoraID(textId)));
}

void CUnitAction::KeepButtonArmedState()
{
  // If another source or none is being dragged, the comparison is false and the button is
  // released.
  if (GetButton())
    GetButton()->SetChecked(GetDropManager()->GetDragSource() == this);
}
