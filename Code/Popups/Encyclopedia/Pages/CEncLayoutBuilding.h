#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include <optional>

class TBuildingType;

// The page of a capital building: its name, description and icon, and the
// unit it lets rise (or, for the viewer's race, the unit it lets hire) with
// the unit it rises from.
class CEncLayoutBuilding : public IEncLayout
{
public:
  CEncLayoutBuilding(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                     const CKelmoraID& building, const CKelmoraID* viewer);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(const TBuildingType& building);
  void FillFaces(const TBuildingType& building);

  std::optional<CKelmoraID> m_viewer;
  RECT m_from{};
  RECT m_to{};
};
