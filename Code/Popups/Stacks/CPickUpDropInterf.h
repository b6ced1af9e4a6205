#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDBagInventoryDisplay;
class StackSide;

// The popup in which the player moves items between a stack and a bag
// lying on the map: the bag's items on one side, the stack's units, its
// leader's slots and its items on the other. While an item is dragged its
// name and description show. Leaving the screen, in any way, closes the
// bag on the server.
class CPickUpDropInterf : public CKelDragDropInterf
{
public:
  CPickUpDropInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId,
                    const CKelmoraID& bagId);
  ~CPickUpDropInterf() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override;
  void CancelDrag() override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  StackSide* GetSide() const { return m_side.get(); }
  CDDBagInventoryDisplay* GetBag() const { return m_bag.get(); }

private:
  void RebuildBag();
  void SetLeaderText();
  void ShowRestingDescription();
  void CloseBag();

  CPhaseGame* m_phase;
  CKelmoraID m_stackId;
  CKelmoraID m_bagId;
  std::unique_ptr<StackSide> m_side;
  std::unique_ptr<CDDBagInventoryDisplay> m_bag;
};
