#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Actions/Spells/ISpellResult.h"

#include <vector>

class CKelServerLogic;
class CKelStack;
class CKelmoraScenarioMap;
class TStrategicSpell;

// What every spell result holds: the server logic, the caster, the spell's
// record, the target cell and the identifiers it changed.
class CSpellResult : public ISpellResult
{
public:
  CSpellResult(CKelServerLogic* logic, const CKelmoraID& caster, const TStrategicSpell& spell,
               const MapPosition& cell) noexcept
      : m_logic(logic), m_caster(caster), m_spell(spell), m_cell(cell)
  {
  }

  bool Finish() override { return true; }
  void GetChangedObjects(ChangedIds* ids) const override;

protected:
  CKelmoraScenarioMap* GetMap() const;
  // The stack standing on the target cell, or null.
  CKelmoraID FindTargetStack() const;
  // The units of the stack's group.
  std::vector<CKelmoraID> StackUnits(const CKelmoraID& stack) const;
  void Changed(const CKelmoraID& id) { m_changed.Insert(id); }
  void Unchanged(const CKelmoraID& id);
  CTurnNumber CurrentTurn() const;
  // The next turn: when an effect of this cast ends.
  CTurnNumber EndTurn() const;

  CKelServerLogic* m_logic;
  CKelmoraID m_caster;
  const TStrategicSpell& m_spell;
  MapPosition m_cell;

private:
  ChangedIds m_changed;
};
