#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

// The page of a site (merchant, mage, mercenaries, trainer): its title and
// description.
class CEncLayoutSite : public IEncLayout
{
public:
  CEncLayoutSite(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& site);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(IKelScenarioObject* object);
};
