#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Tasks/CTaskStrat.h"

#include <optional>

// The strategic map's task while one of the player's fortifications is
// selected: the panel shows the fortification; a click on its corner block
// (while no stack is inside) opens the capital or the city screen.
class CTaskSelectCity : public CTaskStrat
{
public:
  CTaskSelectCity(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection,
                  const CKelmoraID& fortification);
  ~CTaskSelectCity() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  // The player's fortification on the cell (the stack inside on its far
  // corner), unless it has commands to come.
  std::optional<CKelmoraID> FindCityAt(const MapPosition& cell) const;
  const CKelmoraID& GetFortificationId() const { return m_fortification; }

private:
  CKelmoraID m_fortification;
};
