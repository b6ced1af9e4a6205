#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Diplomacy/Trade/CPriceInterf.h"

// The gift of gold to another player: from nothing up to the player's gold
// by whole gift units.
class CGiveResInterf : public CPriceInterf
{
public:
  CGiveResInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& receiver);

  void SetAmount(int amount) override;
  // Sends the gift when there is one; closes in every case.
  void OnAmountOk() override;
  void OnFace1RightButton(std::uint32_t message) override;
  void OnFace2RightButton(std::uint32_t message) override;
  // This player's gold changed: the maximum follows it.
  void OnObjectChanged(IKelScenarioObject* object) override;

protected:
  int GetStep() const override;

private:
  void ShowReceiver();
  int LocalGold() const;

  CKelmoraID m_receiver;
};
