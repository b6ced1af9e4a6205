#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

class IItem;

// The page of an item or an item type: icon, name, description, a wand's
// casting cost and, in a merchant's goods, its price.
class CEncLayoutItem : public IEncLayout
{
public:
  CEncLayoutItem(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& item, int flags);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(const CKelmoraID& itemType);

  int m_flags;
};
