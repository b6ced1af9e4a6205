#pragma once

#include "Popups/Sites/Screens/CSiteStackInterf.h"

#include <memory>

class CDDMageInvDisplay;
class CKelNewSpellList;

// The popup of a mage tower that one of the player's stacks visits: the
// spells the tower sells that the player does not know, the list of spells
// bought, the visiting stack's leader, units and slots, and the gold. A
// spell is bought by dragging it onto the list of spells bought; a button
// shows the spells the player knows.
class CSiteMageInterf : public CSiteStackInterf
{
public:
  CSiteMageInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId, const CKelmoraID& stackId);
  ~CSiteMageInterf() override;

  CDDMageInvDisplay* GetSpells() const { return m_spells.get(); }
  CKelNewSpellList* GetBought() const { return m_bought.get(); }
  // The rectangle of the list of spells bought.
  RECT GetBoughtRect() const;

private:
  void OnFirstActivation() override;
  void OnSiteChanged() override;
  bool OnOtherChanged(const CKelmoraID& id) override;
  void RebuildSpells();
  void SetStackLabel();
  void OnKnownSpells();

  std::unique_ptr<CDDMageInvDisplay> m_spells;
  std::unique_ptr<CKelNewSpellList> m_bought;
};
