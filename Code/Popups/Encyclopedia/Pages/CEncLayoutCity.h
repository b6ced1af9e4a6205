#pragma once

#include "Popups/Encyclopedia/Pages/CEncLayoutGroup.h"

#include <optional>

class CFortification;

// The page of a city or capital: its name, race, rank and regeneration, the
// stack inside and the garrison (mirrored), each with its markers; a city
// whose owner the viewer does not spy on shows only its name and race.
class CEncLayoutCity : public CEncLayoutGroup
{
public:
  CEncLayoutCity(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& city, const CKelmoraID* viewer);

  void Draw(IDisplay* display) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  bool IsRestricted() const { return m_restricted; }

private:
  void Fill(const CFortification& city);

  std::optional<CKelmoraID> m_viewer;
  bool m_restricted;
  GroupFlags m_stackFlags{};
  GroupFlags m_garrisonFlags{};
};
