#pragma once

#include "Popups/Nobles/Rules/StealCells.h"
#include "Popups/Nobles/Steal/CStealAnswerHandler.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>
#include <vector>

class CEraseBgHandler;
class CListBoxInterf;
class ITransImage;

// The grid a noble steals from, opened over the noble's screen: one cell a
// kind of item (with its count) or a spell, the prompt, and yes and no.
// Yes (Enter, or a double click on a cell) answers only when a cell is
// chosen; the grid never closes itself. The item, merchant and spell grids
// differ only in their dialog, prompt and cells.
class CStealGridInterf : public CKelPopupInterf
{
public:
  ~CStealGridInterf() override;

  const std::vector<StealCell>& GetCells() const { return m_cells; }
  // The chosen cell, -1 when the grid has none.
  int GetSelectedCell() const;
  // The value of the chosen cell: the item, item type or spell to steal;
  // null when no cell is chosen.
  const CKelmoraID* GetSelectedValue() const;
  void OnYes();
  void OnNo();
  // Esc answers no, also on a grid without a no button.
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;

protected:
  enum class Cells
  {
    kItems,
    kSpells
  };
  CStealGridInterf(const char* dialog, ITask* openingTask, CPhase* phase, CStealAnswerHandler* handler,
                   const char* prompt, Cells kind, std::vector<StealCell> cells);

private:
  void MakeIcons();
  CListBoxInterf* GetList() const;
  CEraseBgHandler* NewEraser();
  void DrawCell(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void DrawItemCell(IDisplay* display, int index);
  void OnRightClick(unsigned message, int index, const POINT& point);
  void OnDoubleClick(int index);

  std::vector<StealCell> m_cells;
  // One slot a cell, null where the cell has no icon.
  std::vector<std::unique_ptr<ITransImage>> m_icons;
  std::unique_ptr<CStealAnswerHandler> m_handler;
  bool m_spells;
};
