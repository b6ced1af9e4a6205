#pragma once

#include "Interface/CInterface.h"
#include "Platform/Os/Rect.h"

#include <cstdint>
#include <map>
#include <memory>

class CBranchStatuses;
class CButtonIntHandler;
class CDialogInterf;
class CPhase;
class IBuildingFacts;

// One branch of the player's building tree in the building screen: up to
// sixteen cells with the building's picture and name, drawn by their state
// (built, can be built, requirement missing, shut out by an alternative).
// A click selects a building and previews what the choice would shut out;
// a double click orders it. Cells of buildings the game data lacks or the
// scenario's unit level limit holds back stay empty.
class CBuildStructBranch : public CInterface
{
public:
  // kind: the branch, 0..4. The handlers are taken: the selection handler is
  // called after each selection by click, the order handler on a double
  // click of a cell.
  CBuildStructBranch(CPhase* phase, CInterface* owner, const RECT& rect, int kind,
                     CButtonIntHandler* onSelect, CButtonIntHandler* onOrder);
  ~CBuildStructBranch() override;

  int GetSelectedBuilding() const;
  int GetSelectedStatus() const;
  bool CanBuildSelected() const;
  // The player's buildings changed: statuses anew, back to the first
  // building; the selection handler is not called.
  void RefreshPanel();
  CDialogInterf* GetPanelDialog() const { return m_dialog; }

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;

private:
  std::unique_ptr<IBuildingFacts> MakeFacts() const;
  void HideUnusableCells();
  void ShowCells();
  void UpdateCellImages();
  void EraseCell(IDisplay* display, const POINT& offset, const RECT& rect);
  void OnCellDoubleClick(const char* name);

  CPhase* m_phase;
  CInterface* m_owner;
  CDialogInterf* m_dialog = nullptr;
  std::unique_ptr<CBranchStatuses> m_statuses;
  std::map<int, RECT> m_hits;
  std::unique_ptr<CButtonIntHandler> m_onSelect;
  std::unique_ptr<CButtonIntHandler> m_onOrder;
};
