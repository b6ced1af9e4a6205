#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

#include <memory>

class CDismissUnit;
class CEraseBgHandler;
class CKelStack;
class CToggleButton;

namespace terramaker
{
class CDDFStackInventoryDisplay;
class CDDStackGroup;
class CEnrollUnitInterf;

// The editor's dialog of a stack on the map: its units (moved, enrolled,
// dismissed in the unit group), its leader's name and type, its facing, the
// computer players' leave-alone flag of an owned stack, and its items.
// Units, leader, owner, facing and flag change at once; the name and the
// map's redraw come with OK.
class CStackInterf : public CScenDragDropInterf
{
public:
  CStackInterf(IDialogHost* host, const CKelmoraID& stackId);
  ~CStackInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  const CKelmoraID& GetStackId() const { return m_stackId; }
  CKelStack* FindStack() const;
  CDDStackGroup* GetGroup() const { return m_group.get(); }
  CDDFStackInventoryDisplay* GetInventoryDisplay() const { return m_inventory.get(); }
  // A change made here or in the inventory popup.
  void SetChanged() { m_changed = true; }
  bool IsChanged() const { return m_changed; }

private:
  void OnOk();
  void OnChange();
  void OnInventory();
  void OnLeft();
  void OnRight();
  void OnAiToggle(bool on, CToggleButton* toggle);
  void AnswerChange(bool ok, CEnrollUnitInterf* dialog);
  void BindAiToggle();
  // The caption beside the AI toggle, shown while the toggle is.
  void ShowAiCaption(bool owned);
  CEraseBgHandler* MakeEraser();
  void FillTexts(const char* name);
  void Turn(int facing);
  // "IMG_STACK": the leader's picture on the map for the stack's facing.
  void ShowStackPicture();

  CKelmoraID m_stackId;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::unique_ptr<CDDStackGroup> m_group;
  std::unique_ptr<CDDFStackInventoryDisplay> m_inventory;
  int m_raceChoice = 0;
  int m_sortChoice = 0;
  bool m_changed = false;
};
}
