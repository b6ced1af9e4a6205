#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

// The page of a rod planted on the map: whose race planted it.
class CEncLayoutRod : public IEncLayout
{
public:
  CEncLayoutRod(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                const CKelmoraID& rod);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(IKelScenarioObject* object);
};
