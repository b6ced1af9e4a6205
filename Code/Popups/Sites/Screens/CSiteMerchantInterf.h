#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDMerchantInvDisplay;
class StackSide;

// The popup of a merchant that one of the player's stacks visits: the
// merchant's goods on one side, the stack's leader, units, slots and
// inventory on the other. Items are bought by dragging them onto the
// stack's inventory and sold by dropping them on the goods; while an item
// is dragged the screen names it and tells its price.
class CSiteMerchantInterf : public CKelDragDropInterf
{
public:
  CSiteMerchantInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                      const CKelmoraID& stackId);
  ~CSiteMerchantInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override;
  void CancelDrag() override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  StackSide* GetSide() const { return m_side.get(); }
  CDDMerchantInvDisplay* GetGoods() const { return m_goods.get(); }
  // The texts shown now (the feedback is empty at rest).
  const char* GetDescriptionText() const;
  const char* GetFeedbackText() const;

private:
  void RebuildGoods();
  void SetRestTexts();
  void SetLeaderText();
  void ShowDragTexts(IKelDropSource* source);
  bool IsMission() const;

  CPhaseGame* m_phase;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  std::unique_ptr<StackSide> m_side;
  std::unique_ptr<CDDMerchantInvDisplay> m_goods;
  bool m_firstActivation = true;
};
