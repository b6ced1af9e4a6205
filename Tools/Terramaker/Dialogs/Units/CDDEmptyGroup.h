#pragma once

#include "Popups/DragDrop/Units/CDDUnitNoGroup.h"

#include <memory>

class IKelmoraObjectMap;
class IResetStackExt;
class ITransImage;

namespace terramaker
{
class CEnrollUnitInterf;
class IDialogHost;

// The stack place of a fortification without a stack inside, in the
// editor: a click chooses a leader in the enrol dialog, and the dialog's
// hooks make the stack.
class CDDEmptyGroup : public ::CDDUnitNoGroup
{
public:
  static constexpr int kMaxStacks = 200;

  CDDEmptyGroup(IKelmoraObjectMap* map, IKelDropManager* manager, const RECT& rect, IDialogHost* host,
                IResetStackExt* hooks);
  ~CDDEmptyGroup() override;

protected:
  void DrawSlot(const RECT& slot, IDisplay* display) override;
  void OnSlotAction(int position) override;

private:
  void AnswerEnroll(bool ok, CEnrollUnitInterf* dialog);

  IKelmoraObjectMap* m_map;
  IDialogHost* m_host;
  IResetStackExt* m_hooks;
  RECT m_rect;
  int m_position = 0;
  int m_raceChoice = 0;
  int m_sortChoice = 0;
  std::unique_ptr<ITransImage> m_mask;
  std::unique_ptr<ITransImage> m_marker;
};
}
