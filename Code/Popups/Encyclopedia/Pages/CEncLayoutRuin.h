#pragma once

#include "Popups/Encyclopedia/Pages/CEncLayoutGroup.h"

#include <optional>

class CKelRuin;

// The page of a ruin: its title and guards to a player who has visited it
// while it is not looted; else a text of its state.
class CEncLayoutRuin : public CEncLayoutGroup
{
public:
  CEncLayoutRuin(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& ruin, const CKelmoraID* viewer);

  void OnObjectChanged(IKelScenarioObject* object) override;
  bool IsRestricted() const { return m_restricted; }

private:
  void Fill(const CKelRuin& ruin);

  std::optional<CKelmoraID> m_viewer;
  bool m_restricted;
};
