#pragma once

#include "Base/CCurrency.h"
#include "ai/Evaluation/ObjectDanger.h"
#include "ai/Managers/CAiManage.h"

class CKelVillage;

// Grows the player's villages, the weakest garrison first, as far as the
// budget reaches; the first village that cannot grow ends the turn's
// growing.
class CAiCities : public CAiManage
{
public:
  void Prepare(CAiContext* context) override;
  bool Step() override;

  int SettleBudgetPercent();

private:
  bool GrowAiCity(const CKelVillage& village, CCurrency* budget);

  int m_percent = 0;
  CityDangerList m_cities;
};
