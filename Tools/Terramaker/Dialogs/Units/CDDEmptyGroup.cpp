/*
 * Draws a stack place that has no stack and starts the making of one. OnSlotAction checks the
 * stack limit and opens the enrol dialog, and AnswerEnroll closes it and passes the chosen leader
 * to the hooks with the stored position and rectangle. The race and sort choices stay in members,
 * so the next dialog opens with them.
 */
#include "Terramaker/Dialogs/Units/CDDEmptyGroup.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/DragDrop/IResetStackExt.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterfHandler.h"
#include "Terramaker/Dialogs/Units/EditorGroupMarks.h"
#include "Terramaker/Helpers/EditorTextIds.h"

namespace terramaker
{
CDDEmptyGroup::CDDEmptyGroup(IKelmoraObjectMap* map, IKelDropManager* manager, const RECT& rect,
                             IDialogHost* host, IResetStackExt* hooks)
    : CDDUnitNoGroup(nullptr, manager, rect), m_map(map), m_host(host), m_hooks(hooks), m_rect(rect),
      m_mask(GetInterfImage("MASKS")), m_marker(MakeGroupMarker(kAddStackImage))
{
}

CDDEmptyGroup::~CDDEmptyGroup() = default;

void CDDEmptyGroup::DrawSlot(const RECT& slot, IDisplay* display)
{
  if (display == nullptr)
    return;
  if (m_mask && m_mask->IsValid())
  {
    const IDisplay::SSize* size = display->GetSize();
    const RECT clip{0, 0, size->width, size->height};
    // The mask starts 3 to the left of the slot and 1 above it: a slot at (10, 20) draws it at (7,
    // 19), clipped to the whole display.
    m_mask->Draw(display, POINT{slot.left - 3, slot.top - 1}, &clip);
  }
  DrawGroupMarker(display, m_marker.get(), slot);
}

void CDDEmptyGroup::OnSlotAction(int position)
{
  std::vector<CKelmoraID> leaders;
  if (m_hooks)
    m_hooks->ListEnrollUnits(leaders, 1);
  m_position = position;
  const CKelStackList* stacks = GetStackList(m_map);
  // With 200 stacks the message appears and no dialog opens; with 199 one more can be made. A
  // missing stack list skips this check.
  if (stacks && stacks->GetCount() >= kMaxStacks)
  {
    ky_string text(InterfText(CKelmoraID(TextId::kTooManyStacks)));
    ReplacePlaceholderInt(text, "%MAX%", kMaxStacks);
    GetDropManager()->ShowMessage(text.c_str());
    return;
  }
  GetDropManager()->ShowDragImage(new CEnrollUnitInterf(
      m_host, new CEnrollUnitInterfHandlerTempl<CDDEmptyGroup>(this, &CDDEmptyGroup::AnswerEnroll),
      m_raceChoice, m_sortChoice, leaders));
}

void CDDEmptyGroup::AnswerEnroll(bool ok, CEnrollUnitInterf* dialog)
{
  // The choices are read before the dialog is removed, and on a cancel too, so they are remembered
  // either way.
  m_raceChoice = dialog->GetRaceButton();
  m_sortChoice = dialog->GetSortButton();
  const CKelmoraID* chosen = ok ? dialog->GetSelectedUnit() : nullptr;
  // The id is copied because the pointer came from the dialog, which is removed below.
  const CKelmoraID leader = chosen ? *chosen : CKelmoraID::Invalid();
  // The hooks replace this slot with the new stack's group.
  IResetStackExt* hooks = m_hooks;
  IDialogHost* host = m_host;
  const RECT rect = m_rect;
  const int position = m_position;
  GetDropManager()->RemoveDragImage();
  // A cancel or an OK without a selection ends here, with the dialog closed and nothing marked
  // modified.
  if (!leader.IsValid())
    return;
  if (host)
    host->SetModified();
  if (hooks)
    hooks->EnrollUnit(leader, position, rect, 0);
}
}
