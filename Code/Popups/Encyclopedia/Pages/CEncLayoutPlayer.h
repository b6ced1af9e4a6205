#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include <optional>

// The page of a player: the lord's portrait, description, and how the
// player's race stands to the viewer's.
class CEncLayoutPlayer : public IEncLayout
{
public:
  CEncLayoutPlayer(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                   const CKelmoraID& player, const CKelmoraID* viewer);
  // Relations change with other objects: the page is built anew each time.
  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void Fill();

  std::optional<CKelmoraID> m_viewer;
};
