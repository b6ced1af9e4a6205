#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

// The page of a tomb: the stacks buried there and who killed them.
class CEncLayoutTomb : public IEncLayout
{
public:
  CEncLayoutTomb(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& tomb);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(IKelScenarioObject* object);
};
