#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Scenario/Map/MapGeometry.h"
#include "Strategic/Tasks/CKelFreeTask.h"
#include "Strategic/Tasks/ICanSelect.h"

#include <memory>

class CPhaseGame;
class CTargetMarker;

// The base of the tasks that aim a spell on the strategic map (from the
// spell book, or from a wand or scroll): the cursor and the 2 x 2 marker
// show whether the cell is a target; a left click on a target sends the
// cast and ends the task, one on a refused cell explains the common
// refusals. The spell panel shows while the task runs.
class CTaskCastTarget : public CKelFreeTask, public ICanSelect
{
public:
  ~CTaskCastTarget() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool CanSelect(const MapPosition& cell) override;

  // 0 when the cell is a target; the rules' refusal otherwise (1 off the
  // map).
  virtual int CheckCell(const MapPosition& cell) const = 0;
  int GetCursorIndex() const { return m_cursorIndex; }
  bool HasOpenBox() const { return m_box.IsOpen(); }
  // A left click on the cell.
  bool ClickCell(const MapPosition& cell);

  // The text of the box a click on a refused cell shows; null for the
  // refusals only the cursor tells.
  static const char* RefusalText(int code);
  // Whether the marker shows the cells a spell may be cast on: summons,
  // fog and unfog mark none, though a click on a cell casts them.
  static bool MarksTiles(const CKelmoraID& spell);

protected:
  CTaskCastTarget(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& panelId,
                  const CKelmoraID& spell);
  CPhaseGame& GetPhase() const { return m_phase; }
  virtual int CursorFor(int code) const = 0;
  virtual void SendCast(const MapPosition& cell) = 0;

private:
  void SetCursorIndex(int index);

  CPhaseGame& m_phase;
  bool m_marksTiles = true;
  std::unique_ptr<CTargetMarker> m_marker;
  int m_cursorIndex = 0;
  CQuestionBox m_box{true};
};
