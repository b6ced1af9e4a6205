#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class StackSide;

// The popup in which the player exchanges units and items between two
// stacks standing side by side: each side shows its leader's name, its
// statistics, its six places, its leader's slots and its inventory.
class CExchangeInterf : public CKelDragDropInterf
{
public:
  CExchangeInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& leftStack,
                  const CKelmoraID& rightStack);
  ~CExchangeInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  StackSide* GetSide(bool left) const { return left ? m_left.get() : m_right.get(); }

private:
  void SetSideTexts(bool left);

  CPhaseGame* m_phase;
  std::unique_ptr<StackSide> m_left;
  std::unique_ptr<StackSide> m_right;
  bool m_leadersTested = false;
};
