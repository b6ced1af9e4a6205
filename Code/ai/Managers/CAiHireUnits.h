#pragma once

#include "Base/CCurrency.h"
#include "ai/Evaluation/ObjectDanger.h"
#include "ai/Managers/CAiManage.h"

#include <vector>

class CFortification;

// Hires soldiers into the garrisons of the player's cities: cities with a
// stack first, then empty garrisons, then the weakest; at most one unit a
// city and pass, a small melee fighter first, then a big unit, then any.
class CAiHireUnits : public CAiManage
{
public:
  void Prepare(CAiContext* context) override;
  bool Step() override;

  // The turn of the last hire; -1 before any.
  int GetLastHireTurn() const { return m_lastHireTurn; }

private:
  void HireIntoGarrison(const CFortification& city, CCurrency* budget);
  bool HireUnitAt(const CFortification& city, const CKelmoraID& type, CCurrency* budget);

  int m_percent = 0;
  int m_lastHireTurn = -1;
  CityDangerList m_cities;
};

// The first garrison position 0..5 where a unit of the type may be added;
// 6 when none.
int FindFreeGarrisonPosition(CAiContext& context, const CKelmoraID& fortification, const CKelmoraID& type);
