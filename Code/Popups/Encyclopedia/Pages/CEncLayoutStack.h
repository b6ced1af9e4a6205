#pragma once

#include "Popups/Encyclopedia/Pages/CEncLayoutGroup.h"

#include <optional>

class CKelStack;

// The page of a stack on the map: its leader, race and six places with
// their markers; a stack whose owner the viewer does not spy on shows only
// its leader, race and spells on the leader.
class CEncLayoutStack : public CEncLayoutGroup
{
public:
  CEncLayoutStack(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                  const CKelmoraID& stack, const CKelmoraID* viewer);

  void Draw(IDisplay* display) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  bool IsRestricted() const { return m_restricted; }

private:
  void Fill(const CKelStack& stack);
  void FillFull(const CKelStack& stack);
  void FillRestricted(const CKelStack& stack);

  std::optional<CKelmoraID> m_viewer;
  bool m_restricted;
  GroupFlags m_flags{};
  RECT m_lowerRect{};
  RECT m_boostRect{};
  bool m_leaderBoost = false;
  bool m_leaderLower = false;
};
