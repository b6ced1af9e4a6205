#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

class CKelBag;

// The page of a bag on the map: a general text, or with the contents flag
// the first six of its items by icon and name.
class CEncLayoutBag : public IEncLayout
{
public:
  // The page flag that shows the bag's contents.
  static constexpr int kContentsFlag = 0x40;

  CEncLayoutBag(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect, const CKelmoraID& bag,
                int flags);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(const CKelBag& bag);

  int m_flags;
};
