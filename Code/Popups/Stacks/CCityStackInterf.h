#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>
#include <vector>

class CDDEmptyGroup;
class CDDFortInventoryDisplay;
class CDDNoInventoryDisplay;
class CDDReinfGroup;
class CDismissUnit;
class CHealUnit;
class CReviveUnit;
class IKelmoraObjectMap;
class ITransImage;
class StackSide;

// A city or the capital with the stack standing in it (left) beside its
// garrison (right), each with its items, and the dismiss, heal and revive
// actions. Without a stack the left side is an empty place from which a
// leader is hired (a leader who is no noble is named first); a free place
// of the garrison hires a soldier. The moves are the groups' and actions'
// work; the screen builds them and keeps them current.
class CCityStackInterf : public CKelDragDropInterf
{
public:
  CCityStackInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& fortificationId);
  ~CCityStackInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  void OnCommandStart(CCommandMsg* command) override;

  bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) override;
  bool ResetStack(int32_t first, int32_t second) override;
  bool CanTakeLastUnit() override { return true; }
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  const CKelmoraID& GetLeftStackId() const { return m_leftStackId; }
  StackSide* GetLeftSide() const { return m_left.get(); }
  CDDEmptyGroup* GetEmptyGroup() const { return m_empty.get(); }
  CDDReinfGroup* GetGarrison() const { return m_garrison.get(); }
  CDDFortInventoryDisplay* GetGarrisonItems() const { return m_garrisonItems.get(); }

private:
  void ShowLeftStack();
  void ShowEmptyLeft();
  void ShowGarrison();
  void ShowGarrisonStats();
  void ShowLeftStackStats();
  void ShowLeaderAbilities();
  void DrawAbilityIcon(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  IKelmoraObjectMap* Map() const;

  CPhaseGame* m_phase;
  ITask* m_task;
  CKelmoraID m_fortificationId;
  CKelmoraID m_leftStackId;
  RECT m_leftFirst{};
  RECT m_rightFirst{};
  RECT m_armour{};
  RECT m_weapon{};
  std::unique_ptr<StackSide> m_left;
  std::unique_ptr<CDDEmptyGroup> m_empty;
  std::unique_ptr<CDDNoInventoryDisplay> m_noItems;
  std::unique_ptr<CDDReinfGroup> m_garrison;
  std::unique_ptr<CDDFortInventoryDisplay> m_garrisonItems;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::unique_ptr<CHealUnit> m_heal;
  std::unique_ptr<CReviveUnit> m_revive;
  std::vector<std::unique_ptr<ITransImage>> m_abilityIcons;
  bool m_activated = false;
};
