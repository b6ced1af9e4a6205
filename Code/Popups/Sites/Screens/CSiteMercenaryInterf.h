#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDEquipment;
class CDDMercenaryInvDisplay;
class CDDStackGroup;
class CDismissUnit;
class CEraseBgHandler;
class CKelmoraMsgBox;

// The popup of a mercenary camp that one of the player's stacks visits:
// the units the camp offers, the stack's leader, leadership, units and
// slots, and the gold. A unit is hired by dragging it into a free place of
// the stack; the dismiss toggle makes room. While a unit is dragged the
// screen names it and tells its price.
class CSiteMercenaryInterf : public CKelDragDropInterf
{
public:
  CSiteMercenaryInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                       const CKelmoraID& stackId);
  ~CSiteMercenaryInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override;
  void CancelDrag() override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;

  CDDMercenaryInvDisplay* GetUnits() const { return m_units.get(); }
  CDDStackGroup* GetGroup() const { return m_group.get(); }

private:
  RECT TakeLayoutRect(const char* name);
  CEraseBgHandler* NewEraser();
  void RebuildUnits();
  void RebuildStackSide();
  void SetStackInfo();
  void SetGoldText();
  void SetRestTexts();
  void ShowFirstVisit();
  void OnClose();
  void CloseAfterMessage(CKelmoraMsgBox* box, bool yes);
  template <class Element> void Unregister(std::unique_ptr<Element>& element);

  CPhaseGame* m_phase;
  ITask* m_task;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  RECT m_armour{};
  RECT m_weapon{};
  RECT m_firstPosition{};
  std::unique_ptr<CDDMercenaryInvDisplay> m_units;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::unique_ptr<CDDStackGroup> m_group;
  std::unique_ptr<CDDEquipment> m_slots[2];
  bool m_activated = false;
};
