#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Diplomacy/Trade/CPriceInterf.h"

// The price at which this player offers an item or a spell to another:
// from the thing's value up to twice it, never below one step. OK sends the
// offer and waits for the answer in a box without buttons.
class CTradePriceInterf : public CPriceInterf
{
public:
  CTradePriceInterf(ITask* openingTask, CPhaseGame* phase, const char* question, const CKelmoraID& first,
                    const CKelmoraID& receiver, const CKelmoraID& thing, const CKelmoraID& holder);

  void OnAmountOk() override;
  void OnFace1RightButton(std::uint32_t message) override;
  void OnFace2RightButton(std::uint32_t message) override;
  void OnItemRightButton(std::uint32_t message) override;

private:
  CKelmoraID m_first;
  CKelmoraID m_receiver;
  CKelmoraID m_thing;
  CKelmoraID m_holder;
  bool m_sent = false;
};
