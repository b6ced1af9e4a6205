#pragma once

#include "Popups/Events/CTaskEventNotice.h"

#include <string>

class CKelmoraID;
class CPhaseGame;
class CTradePriceInterf;

// The diplomacy screen's task while the player sets the price of an offer:
// it shows the price popup, which sends the offer and ends the task.
class CTaskTradePrice : public CTaskEventNotice
{
public:
  CTaskTradePrice(CTaskManager* manager, CPhaseGame* phase, const std::string& question,
                  const CKelmoraID& local, const CKelmoraID& receiver, const CKelmoraID& thing,
                  const CKelmoraID& holder);

  CTradePriceInterf* GetPriceScreen() const;
};
