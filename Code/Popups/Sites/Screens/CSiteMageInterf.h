#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDMageInvDisplay;
class CDDStackGroup;
class StackSide;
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

  CDDMageInvDisplay* GetSpells() const { return m_spells.get(); }
  CKelNewSpellList* GetBought() const { return m_bought.get(); }
  CDDStackGroup* GetGroup() const;
  // The rectangle of the list of spells bought.
  RECT GetBoughtRect() const;

private:
  void RebuildSpells();
  void SetStackLabel();
  void OnKnownSpells();
  void CloseAfterMessage(CKelmoraMsgBox* box, bool yes);

  CPhaseGame* m_phase;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  std::unique_ptr<CDDMageInvDisplay> m_spells;
  std::unique_ptr<CKelNewSpellList> m_bought;
  std::unique_ptr<StackSide> m_side;
  bool m_firstActivation = true;
};
