#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDMercenaryInvDisplay;
class CDDStackGroup;
class StackSide;
class CDismissUnit;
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

  CDDMercenaryInvDisplay* GetUnits() const { return m_units.get(); }
  CDDStackGroup* GetGroup() const;

private:
  void RebuildUnits();
  void SetStackInfo();
  void SetRestTexts();
  void ShowFirstVisit();
  void CloseAfterMessage(CKelmoraMsgBox* box, bool yes);

  CPhaseGame* m_phase;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  std::unique_ptr<CDDMercenaryInvDisplay> m_units;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::unique_ptr<StackSide> m_side;
  bool m_activated = false;
};
