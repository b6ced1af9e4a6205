#pragma once

#include "Interface/Lists/CMColListBoxInterf.h"
#include "Interface/Lists/TListBoxWithParts.h"

class CButtonInterf;

// A grid list box: as many columns of cells as fit across its rectangle and
// as many rows as fit down, with six optional buttons (row up and down,
// column left and right, page up and down). An item wider than the list
// gives no column, and the list then has no cells.
class CMColListBoxInterfImpl : public TListBoxWithParts<CMColListBoxInterf>
{
public:
  CMColListBoxInterfImpl(CInterface* parent, const RECT& rect, SIZE itemSize, CLBoxDisplayHandler* display,
                         CLBoxSelectHandler* select, CLBoxRClickHandler* rightClick,
                         CLBoxDblClickHandler* doubleClick, CButtonInterf* rowUp, CButtonInterf* rowDown,
                         CButtonInterf* columnLeft, CButtonInterf* columnRight, CButtonInterf* pageUp,
                         CButtonInterf* pageDown);
  ~CMColListBoxInterfImpl() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  const RECT& GetRect() override { return m_listRect; }
  bool SetRect(const RECT& rect) override;
  bool HitTest(const POINT& point) override;

  bool SetItemCount(int count) override;
  bool SetSelectedIndex(int index) override { return SelectItem(index, nullptr); }
  int GetSelectedIndex() override { return m_selected; }
  void SetItemSize(int width, int height) override;
  void SelectNext() override;
  void SelectPrevious() override;
  void PageDown() override;
  void PageUp() override;
  bool SetTopIndex(int index) override;
  int GetItemCount() override { return m_count; }
  int GetVisibleCount() override { return m_rows * m_columns; }
  RECT GetItemRect(int index) override;
  void SelectPreviousColumn() override;
  void SelectNextColumn() override;

  virtual int GetVisibleRowCount() { return m_rows; }
  virtual void DrawItem(int index, IDisplay* display);
  virtual bool SelectItem(int index, POINT* point);
  int GetColumnCount() const { return m_columns; }
  int GetTopRow() const { return m_topRow; }

private:
  void Measure();
  void SetControlRect();
  bool HasCells() const { return m_columns > 0 && m_rows > 0; }

  CButtonInterf* m_buttons[6] = {};
  int m_itemWidth = 0;
  int m_itemHeight = 0;
  int m_rows = 0;
  int m_columns = 1;
  RECT m_listRect;
  int m_topRow = 0;
  int m_count = 0;
  int m_selected = 0;
};
