#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDStackGroup;
class CTrainerDrop;
class CTrainingUnit;
class StackSide;

// The popup of a training camp that one of the player's stacks visits: the
// stack's units and its leader's slots, the gold, and the training action,
// dropped on a unit to buy it experience (or a unit dropped on the
// trainer). When the server has trained the
// unit a box tells its new experience and what comes next.
class CSiteTrainingCampInterf : public CKelDragDropInterf
{
public:
  CSiteTrainingCampInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                          const CKelmoraID& stackId);
  ~CSiteTrainingCampInterf() override;

  void OnObjectChanged(IKelScenarioObject* object) override;
  CDDStackGroup* GetGroup() const;
  CTrainingUnit* GetTraining() const { return m_training.get(); }

private:
  void ShowTrainingStack();

  CPhaseGame* m_phase;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  std::unique_ptr<StackSide> m_side;
  std::unique_ptr<CTrainingUnit> m_training;
  std::unique_ptr<CTrainerDrop> m_trainer;
};
