#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Tasks/CKelFreeTask.h"
#include "Strategic/Tasks/ICanSelect.h"

#include <map>
#include <memory>
#include <optional>

class CPhaseGame;
class CTargetMarker;
class IStratSelect;

// The strategic map's task when nothing of the player's is selected, and
// the base of the selection tasks: the cursor tells what lies under the
// mouse (the player's own stack or fortification), and a left click on one
// selects it. While a command plays, the map is not idle.
class CTaskStrat : public CKelFreeTask, public ICanSelect
{
public:
  CTaskStrat(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection);
  ~CTaskStrat() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;
  bool CanSelect(const MapPosition& cell) override;

  bool IsIdle() const { return m_idle > 0; }
  int GetCursorIndex() const { return m_cursorIndex; }
  // How many tiles the target marker shows.
  int CountMarked() const;

protected:
  void SetCursor(int index);
  CInterfCursor* GetCursor() const { return m_cursor.get(); }
  void PreloadCursor(int index);
  // The player's own stack for the cell (see GetStackAtCell).
  std::optional<CKelmoraID> FindOwnStack(const MapPosition& cell) const;
  // The player's own fortification covering the cell; on the 2 x 2 block at
  // its far corner, its stack instead (none when it holds none).
  std::optional<CKelmoraID> FindOwnFortification(const MapPosition& cell) const;
  CPhaseGame& GetPhase() const { return m_phase; }
  void ClearMarker();
  void UpdateMarker(const MapPosition& cell);
  IStratSelect& GetSelection() const { return m_selection; }

private:
  bool IsOwn(const CKelmoraID* owner) const;
  bool TrySelectStack(const MapPosition& cell);
  bool TrySelectFortification(const MapPosition& cell);

  CPhaseGame& m_phase;
  IStratSelect& m_selection;
  std::unique_ptr<CTargetMarker> m_marker;
  int m_idle = 1;
  int m_cursorIndex = -1;
  std::unique_ptr<CInterfCursor> m_cursor;
  std::map<int, std::unique_ptr<CInterfCursor>> m_cursorCache;
};
