#pragma once

#include "Data/Enums/Enumerations.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"

// The page of a race's share of the map: how many of the map's cells are
// of the race's land.
class CEncLayoutTransformed : public IEncLayout
{
public:
  CEncLayoutTransformed(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                        const LRaceCategory& race);
  // The land changes with any object; the page is built anew each time.
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill();

  LRaceCategory m_race;
};
