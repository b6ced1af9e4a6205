#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include <optional>

// The page of a mana crystal: its income and which race's ground it stands
// on, told to the viewer.
class CEncLayoutCrystal : public IEncLayout
{
public:
  CEncLayoutCrystal(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                    const CKelmoraID& crystal, const CKelmoraID* viewer);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(IKelScenarioObject* object);

  std::optional<CKelmoraID> m_viewer;
};
