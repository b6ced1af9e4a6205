#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include <optional>

class TStrategicSpell;

// The page of a spell: icon, name and description, level, source, what it
// changes and a summons' lifetime; the casting cost of the viewer's lord
// (not for a spell cast from a wand or scroll) and, in a mage's goods, its
// price.
class CEncLayoutSpell : public IEncLayout
{
public:
  CEncLayoutSpell(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                  const CKelmoraID& spell, int flags, const CKelmoraID* viewer);
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill(const TStrategicSpell& spell);
  void FillCastingCost(const TStrategicSpell& spell);

  int m_flags;
  std::optional<CKelmoraID> m_viewer;
};
