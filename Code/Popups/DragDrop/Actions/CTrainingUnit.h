#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/DragDrop/Actions/CUnitAction.h"
#include "Popups/DragDrop/Extensions/IKelTrainingExt.h"

class CPhase;

// The armed training of a training camp ("TOG_TRAINING"): it arms only
// while the player's gold pays the training of some unit of the visiting
// stack.
class CTrainingUnit : public CUnitAction, public IKelTrainingExt
{
public:
  static constexpr std::int32_t kAcceptCursor = 28;
  static constexpr std::int32_t kRefuseCursor = 27;
  CTrainingUnit(IKelDropManager* manager, CToggleButton* button, const CKelmoraID& siteId,
                const CKelmoraID& stackId, CPhase* phase);

  void OnToggle(bool on) override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  const CKelmoraID* GetSiteId() override { return &m_siteId; }
  // Whether the bank pays the training of at least one unit of the stack.
  bool CanTrainAny() const;

private:
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  CPhase* m_phase;
};
