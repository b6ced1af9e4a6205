#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDEquipment;
class CDDMageInvDisplay;
class CDDStackGroup;
class CEraseBgHandler;
class CKelNewSpellList;
class CKelmoraMsgBox;

// The popup of a mage tower that one of the player's stacks visits: the
// spells the tower sells that the player does not know, the list of spells
// bought, the visiting stack's leader, units and slots, and the gold. A
// spell is bought by dragging it onto the list of spells bought.
class CSiteMageInterf : public CKelDragDropInterf
{
public:
  CSiteMageInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId, const CKelmoraID& stackId);
  ~CSiteMageInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;

  CDDMageInvDisplay* GetSpells() const { return m_spells.get(); }
  CKelNewSpellList* GetBought() const { return m_bought.get(); }
  CDDStackGroup* GetGroup() const { return m_group.get(); }
  // The rectangle of the list of spells bought.
  RECT GetBoughtRect() const;

private:
  RECT TakeLayoutRect(const char* name);
  CEraseBgHandler* NewEraser();
  void RebuildSpells();
  void RebuildStackSide();
  void SetGoldText();
  void OnClose();
  void OnKnownSpells();
  void CloseAfterMessage(CKelmoraMsgBox* box, bool yes);
  template <class Element> void Unregister(std::unique_ptr<Element>& element);

  CPhaseGame* m_phase;
  ITask* m_task;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  RECT m_armour{};
  RECT m_weapon{};
  RECT m_firstPosition{};
  std::unique_ptr<CDDMageInvDisplay> m_spells;
  std::unique_ptr<CKelNewSpellList> m_bought;
  std::unique_ptr<CDDStackGroup> m_group;
  std::unique_ptr<CDDEquipment> m_slots[2];
  bool m_firstActivation = true;
};
