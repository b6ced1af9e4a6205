#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

#include <memory>

class CDismissUnit;
class CFortification;
class CDDNoInventoryDisplay;
class CKelDropNoInventory;

namespace terramaker
{
class CDDEmptyGroup;
class CDDFReinfInventoryDisplay;
class CDDFStackInventoryDisplay;
class CDDReinfGroup;
class CDDStackGroup;
class CTaskReinforcement;

// What a city or capital holds, in the editor: its garrison and items, and
// the stack inside with its items and its leader's name. Without a stack
// inside, its place offers a new one. Units and items change at once; the
// leader's name comes with OK.
class CReinforcementInterf : public CScenDragDropInterf
{
public:
  CReinforcementInterf(CTaskReinforcement* task, const CKelmoraID& fortificationId);
  ~CReinforcementInterf() override;

  void OnActivate(bool active, bool byApplication) override;

  bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) override;
  bool ResetStack(int32_t first, int32_t second) override;
  bool CanTakeLastUnit() override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  const CKelmoraID& GetFortificationId() const { return m_fortificationId; }
  CFortification* FindFortification() const;
  // The stack the stack group shows; invalid without one.
  CKelmoraID GetInsideStackId() const;
  bool IsCapital() const { return m_capital; }
  CDDStackGroup* GetStackGroup() const { return m_stackGroup.get(); }
  CDDReinfGroup* GetGarrisonGroup() const { return m_garrison.get(); }
  CDDEmptyGroup* GetEmptySlot() const { return m_emptySlot.get(); }
  // The item lists of the stack inside (null without one) and of the
  // fortification.
  CDDFStackInventoryDisplay* GetStackItems() const { return m_stackItems.get(); }
  CDDFReinfInventoryDisplay* GetGarrisonItems() const { return m_garrisonItems.get(); }

private:
  void ShowStack(bool proposeName);
  void BuildEmptySlot();
  void RetireStack();
  void SetLeaderName(const char* name);
  void OnOk();
  void OnStackInventory();
  void OnReinfInventory();

  CTaskReinforcement* m_task;
  CKelmoraID m_fortificationId;
  CKelmoraID m_insideId;
  bool m_capital = false;
  RECT m_stackRect{0, 0, 0, 0};
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::unique_ptr<CDDEmptyGroup> m_emptySlot;
  std::unique_ptr<CKelDropNoInventory> m_noInventory;
  std::unique_ptr<CDDStackGroup> m_stackGroup;
  std::unique_ptr<CDDFStackInventoryDisplay> m_stackItems;
  std::unique_ptr<CDDReinfGroup> m_garrison;
  std::unique_ptr<CDDFReinfInventoryDisplay> m_garrisonItems;
};
}
