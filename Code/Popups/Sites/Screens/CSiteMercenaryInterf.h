#pragma once

#include "Popups/Sites/Screens/CSiteStackInterf.h"

#include <memory>

class CDDMercenaryInvDisplay;
class CDismissUnit;

// The popup of a mercenary camp that one of the player's stacks visits:
// the units the camp offers, the stack's leader, leadership, units and
// slots, and the gold. A unit is hired by dragging it into a free place of
// the stack; the dismiss toggle makes room. While a unit is dragged the
// screen names it and tells its price.
class CSiteMercenaryInterf : public CSiteStackInterf
{
public:
  CSiteMercenaryInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                       const CKelmoraID& stackId);
  ~CSiteMercenaryInterf() override;

  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override;
  void CancelDrag() override;

  CDDMercenaryInvDisplay* GetUnits() const { return m_units.get(); }

private:
  void OnFirstActivation() override;
  void OnStackChanged() override;
  void OnSiteChanged() override;
  void RebuildUnits();
  void SetStackInfo();
  void SetRestTexts();

  std::unique_ptr<CDDMercenaryInvDisplay> m_units;
  std::unique_ptr<CDismissUnit> m_dismiss;
  // What the stack's room means for the camp's offer, told under the
  // offer at rest rather than in a box before the player has done
  // anything; null when there is nothing to tell.
  const char* m_roomNote = nullptr;
};
