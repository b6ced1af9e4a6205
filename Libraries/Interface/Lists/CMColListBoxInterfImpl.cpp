/*
 * Lays items out in a grid, left to right and then down, and scrolls it by whole grid rows.
 * Measure derives the columns and rows that fit, and the index arithmetic elsewhere rests on them,
 * so HasCells must hold before anything divides by m_columns. Keys, buttons and clicks end in
 * SelectItem, which asks the select handler, brings the selection into view and updates the
 * buttons. Drawing and hit testing both count cells from m_topRow.
 */
#include "Interface/Lists/CMColListBoxInterfImpl.h"

#include "Base/RectHelpers.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/ListBoxAdopt.h"
#include "Platform/Input/VirtualKeys.h"

#include <algorithm>

namespace
{
enum Button
{
  kRowUp,
  kRowDown,
  kColumnLeft,
  kColumnRight,
  kPageUp,
  kPageDown,
};
}

CMColListBoxInterfImpl::CMColListBoxInterfImpl(CInterface* parent, const RECT& rect, SIZE itemSize,
                                               CLBoxDisplayHandler* display, CLBoxSelectHandler* select,
                                               CLBoxRClickHandler* rightClick,
                                               CLBoxDblClickHandler* doubleClick, CButtonInterf* rowUp,
                                               CButtonInterf* rowDown, CButtonInterf* columnLeft,
                                               CButtonInterf* columnRight, CButtonInterf* pageUp,
                                               CButtonInterf* pageDown)
    : TListBoxWithParts(parent, rect), m_listRect(rect)
{
  // The handlers are stored before the size check, so the list owns them even when a bad item size
  // ends construction early.
  SetHandlers(display, select, rightClick, doubleClick);
  if (itemSize.cx <= 0 || itemSize.cy <= 0)
    return;
  using Self = CMColListBoxInterfImpl;
  // The order of this table fixes the slots of m_buttons, and the enabled array in SelectItem must
  // follow the same order.
  const struct
  {
    CButtonInterf* button;
    void (Self::*click)();
    int hotKey;
  } adopt[6] = {{rowUp, &Self::SelectPrevious, VK_INSERT},
                {rowDown, &Self::SelectNext, VK_DELETE},
                {columnLeft, &Self::SelectPreviousColumn, VK_LEFT},
                {columnRight, &Self::SelectNextColumn, VK_RIGHT},
                {pageUp, &Self::PageUp, 0},
                {pageDown, &Self::PageDown, 0}};
  for (int i = 0; i < 6; ++i)
  {
    m_buttons[i] = adopt[i].button;
    CListBoxParts::Adopt(this, adopt[i].button, adopt[i].click, adopt[i].hotKey);
  }
  SetItemSize(itemSize.cx, itemSize.cy);
}

CMColListBoxInterfImpl::~CMColListBoxInterfImpl() = default;

void CMColListBoxInterfImpl::Measure()
{
  // Only whole cells count: a list 100 wide with items 30 wide has 3 columns and an unused strip
  // of 10.
  m_columns = m_itemWidth > 0 ? (m_listRect.right - m_listRect.left) / m_itemWidth : 0;
  m_rows = m_itemHeight > 0 ? (m_listRect.bottom - m_listRect.top) / m_itemHeight : 0;
}

void CMColListBoxInterfImpl::SetControlRect()
{
  RECT all{m_listRect.left, m_listRect.top, m_listRect.left + m_columns * m_itemWidth,
           m_listRect.top + m_rows * m_itemHeight};
  // The base rectangle is widened to the list and its buttons, while GetRect still reports the
  // list alone. HitTest relies on the wider one to accept points over the buttons.
  UnionRect(all, all, m_listRect);
  for (CButtonInterf* button : m_buttons)
    if (button)
      UnionRect(all, all, button->GetRect());
  CInterface::SetRect(all);
}

void CMColListBoxInterfImpl::SetItemSize(int width, int height)
{
  m_itemWidth = width;
  m_itemHeight = height;
  Measure();
  if (m_rows > 0)
  {
    SetControlRect();
    m_parts.MakeSurface(width, height);
  }
}

bool CMColListBoxInterfImpl::SetRect(const RECT& rect)
{
  m_listRect = rect;
  Measure();
  SetControlRect();
  return CInterface::SetRect(CInterface::GetRect());
}

bool CMColListBoxInterfImpl::HitTest(const POINT& point)
{
  return CInterface::HitTest(point);
}

bool CMColListBoxInterfImpl::SetItemCount(int count)
{
  if (count < 0)
    return false;
  m_count = count;
  // The selection is reset first because the select handler may refuse item 0, and the old index
  // could then lie beyond the new count. With a count of 0 SelectItem refuses and no handler is
  // called.
  m_selected = 0;
  SelectItem(0, nullptr);
  return true;
}

RECT CMColListBoxInterfImpl::GetItemRect(int index)
{
  if (!HasCells())
    return RECT{m_listRect.left, m_listRect.top, m_listRect.left, m_listRect.top};
  const int row = index / m_columns;
  const int left = m_listRect.left + (index % m_columns) * m_itemWidth;
  const int top = m_listRect.top + (row - m_topRow) * m_itemHeight;
  const bool visible = row >= m_topRow && row < m_topRow + m_rows;
  // An item scrolled out of view gets a rectangle of zero height at its computed position.
  return RECT{left, top, left + m_itemWidth, visible ? top + m_itemHeight : top};
}

bool CMColListBoxInterfImpl::SetTopIndex(int index)
{
  if (index < 0 || index >= m_count || !HasCells())
    return false;
  // The item's grid row, kept so that the last page stays full where it can.
  const int lastRow = (m_count - 1) / m_columns;
  // With 20 items, 3 columns and 4 visible rows, lastRow is 6 and the top row can be at most 3, so
  // asking for item 19 gives top row 3.
  m_topRow = std::clamp(index / m_columns, 0, std::max(lastRow - m_rows + 1, 0));
  return true;
}

bool CMColListBoxInterfImpl::SelectItem(int index, POINT* point)
{
  if (index < 0 || index >= m_count || !HasCells())
    return false;
  // A refusal by the handler keeps the old selection, but the scrolling and button updates below
  // still run for it.
  const bool accepted = !m_parts.select || m_parts.select->OnSelect(index, true, point);
  if (accepted)
    m_selected = index;
  const int row = m_selected / m_columns;
  if (row < m_topRow)
    m_topRow = row;
  else if (row >= m_topRow + m_rows)
    m_topRow = (m_selected - m_rows * m_columns) / m_columns + 1;
  const int lastRow = (m_count - 1) / m_columns;
  const int column = m_selected % m_columns;
  // The page buttons follow the selected row, not the top row.
  const bool enabled[6] = {row != 0, row != lastRow, column != 0, column != m_columns - 1,
                           row != 0, row != lastRow};
  for (int i = 0; i < 6; ++i)
  {
    CListBoxParts::Enable(m_buttons[i], enabled[i]);
    if (m_buttons[i])
      m_buttons[i]->Invalidate();
  }
  return accepted;
}

void CMColListBoxInterfImpl::SelectPrevious()
{
  // From the first row the index becomes negative and SelectItem refuses it, so the selection
  // stays.
  SelectItem(m_selected - m_columns, nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::SelectNext()
{
  if (!HasCells())
    return;
  int a = m_selected + m_columns;
  // A shorter last row is reached through its last item. With 8 items in 3 columns, item 5 aims at
  // 8 and lands on 7, while item 6 is already in the last row and stays.
  if (a > m_count - 1)
  {
    a = m_count - 1;
    if (a / m_columns == m_selected / m_columns)
      return;
  }
  SelectItem(a, nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::SelectPreviousColumn()
{
  // The step is by index, so from the first column it goes to the last cell of the row above.
  SelectItem(m_selected - 1, nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::SelectNextColumn()
{
  SelectItem(m_selected + 1, nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::PageUp()
{
  // Selects the first cell of the page above, which SelectItem then makes the top row.
  SelectItem(std::max(m_topRow * m_columns - m_rows * m_columns, 0), nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::PageDown()
{
  // Selects the last cell of the next page. With 3 columns, 4 rows and top row 0 that is item 23
  // in row 7, and SelectItem scrolls to top row 4, exactly one page on.
  SelectItem(std::min(m_topRow * m_columns + 2 * m_rows * m_columns - 1, m_count - 1), nullptr);
  Invalidate();
}

void CMColListBoxInterfImpl::DrawItem(int index, IDisplay* display)
{
  const bool item = index >= 0 && index < m_count;
  // Cells past the last item are passed on as index -1, so the display handler can paint them
  // empty.
  m_parts.DrawItem(display, GetItemRect(index), GetState(), item ? index : -1, index == m_selected);
}

void CMColListBoxInterfImpl::Draw(IDisplay* display)
{
  if (!display)
    return;
  if (HasCells())
  {
    const int first = m_topRow * m_columns;
    for (int i = 0; i < m_rows * m_columns; ++i)
      DrawItem(first + i, display);
  }
  CInterface::Draw(display);
}

int CMColListBoxInterfImpl::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_DISABLED)
    return 0;
  // The base class is asked first, and a message it handles never reaches the cells.
  if (CInterface::OnMouseButton(message, point))
    return 1;
  if (!HasCells() || point.x < m_listRect.left || point.x >= m_listRect.right || point.y < m_listRect.top ||
      point.y >= m_listRect.bottom)
    return 0;
  const int row = (point.y - m_listRect.top) / m_itemHeight;
  const int column = (point.x - m_listRect.left) / m_itemWidth;
  // The strips left over beside the last whole column and below the last whole row belong to no
  // cell.
  if (row >= m_rows || column >= m_columns)
    return 0;
  const int index = m_topRow * m_columns + column + m_columns * row;
  const bool item = index >= 0 && index < m_count;
  switch (message)
  {
  case WM_LBUTTONDOWN:
    if (SelectItem(index, nullptr))
      Invalidate();
    // The press is recorded and consumed even when no item was selected; CListBoxParts::Release
    // ignores releases until this is set.
    m_parts.pressed = true;
    return 1;
  default:
    // The handler's offset is measured from the list's left edge across but from the row's own top
    // down. With rows 20 high, a point 70 right and 50 down gives (70, 10).
    return m_parts.OnItemButton(message, index, item,
                                POINT{point.x - m_listRect.left, (point.y - m_listRect.top) % m_itemHeight});
  }
}

int CMColListBoxInterfImpl::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == VK_ADD)
  {
    PageDown();
    return 1;
  }
  if (key == VK_SUBTRACT)
  {
    PageUp();
    return 1;
  }
  return CInterface::OnKey(key, keyData);
}
