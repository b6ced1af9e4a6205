#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/ky_string.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>
#include <vector>

class CDismissUnit;
class ITransImage;
class StackSide;

// The popup in which the player manages an own stack: the leader's face,
// name, movement, leadership, scouting range and abilities, the two
// equipment slots, the six unit places and the inventory. Units move and
// are dismissed, items are equipped and used by drag and drop; every
// refresh of the stack rebuilds what shows it.
class CManageStkInterf : public CKelDragDropInterf
{
public:
  CManageStkInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId);
  ~CManageStkInterf() override;

  void OnObjectChanged(IKelScenarioObject* object) override;
  StackSide* GetSide() const { return m_side.get(); }

private:
  void RebuildStackSide();
  void SetTexts();
  void RebuildAbilities();
  // The leader's face: the right button opens the leader's page.
  void OnLeaderRightClick(std::uint32_t message, const char* name);
  void DrawAbilityRow(IDisplay* display, const RECT* rect, InterfaceState state, int row, bool selected);

  CKelmoraID m_stackId;
  CPhaseGame* m_phase;
  std::unique_ptr<StackSide> m_side;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::vector<ky_string> m_abilities;
  std::vector<std::unique_ptr<ITransImage>> m_abilityIcons;
};
