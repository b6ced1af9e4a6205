#pragma once

#include "Base/CKelmoraID.h"
#include "ai/Managers/CAiManage.h"

#include <optional>
#include <vector>

// Orders at most one building of the capital a turn: the healers first,
// then the building that raises the most units near their next level, else
// magic, guild and the sideshow's building.
class CAiCapital : public CAiManage
{
public:
  bool Step() override;

  int SettleBudgetPercent();
  std::optional<CKelmoraID> ChooseBuilding() const;

private:
  std::optional<CKelmoraID> ChooseBuildingByCategory(const std::vector<CKelmoraID>& buildable) const;
  std::optional<CKelmoraID> ChooseUpgradeBuilding(const std::vector<CKelmoraID>& buildable) const;
  std::vector<CKelmoraID> CollectOwnSoldierTypes() const;
  int CountUnitsReadyForBuilding(const CKelmoraID& building) const;

  int m_percent = 0;
};
