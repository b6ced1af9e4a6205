#include "Interface/Lists/CListBoxInterfImpl.h"

#include "Base/RectHelpers.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/ListBoxAdopt.h"
#include "Platform/Input/VirtualKeys.h"

#include <algorithm>

CListBoxInterfImpl::CListBoxInterfImpl(CInterface* parent, const RECT& rect, SIZE itemSize,
                                       CLBoxDisplayHandler* display, CLBoxSelectHandler* select,
                                       CLBoxRClickHandler* rightClick, CLBoxDblClickHandler* doubleClick,
                                       CButtonInterf* previous, CButtonInterf* next, CButtonInterf* pageUp,
                                       CButtonInterf* pageDown)
    : TListBoxWithParts(parent, rect), m_listRect(rect)
{
  SetHandlers(display, select, rightClick, doubleClick);
  if (itemSize.cx <= 0 || itemSize.cy <= 0)
    return;
  m_previous = previous;
  m_next = next;
  m_pageUp = pageUp;
  m_pageDown = pageDown;
  CListBoxParts::Adopt(this, previous, &CListBoxInterfImpl::SelectPrevious, VK_UP);
  CListBoxParts::Adopt(this, next, &CListBoxInterfImpl::SelectNext, VK_DOWN);
  CListBoxParts::Adopt(this, pageUp, &CListBoxInterfImpl::PageUp, VK_PRIOR);
  CListBoxParts::Adopt(this, pageDown, &CListBoxInterfImpl::PageDown, VK_NEXT);
  const RECT list = m_listRect;
  CListBoxInterfImpl::SetRect(list);
  SetItemSize(itemSize.cx, itemSize.cy);
}

CListBoxInterfImpl::~CListBoxInterfImpl() = default;

void CListBoxInterfImpl::SetItemSize(int width, int height)
{
  m_itemWidth = width;
  m_itemHeight = height;
  m_rows = height > 0 ? (m_listRect.bottom - m_listRect.top) / height : 0;
  if (m_rows > 0)
  {
    SetControlRect();
    m_parts.MakeSurface(width, height);
  }
}

void CListBoxInterfImpl::SetControlRect()
{
  RECT all{m_listRect.left, m_listRect.top, m_listRect.left + m_itemWidth,
           m_listRect.top + m_rows * m_itemHeight};
  UnionRect(all, all, m_listRect);
  for (CButtonInterf* button : {m_previous, m_next, m_pageUp, m_pageDown})
    if (button)
      UnionRect(all, all, button->GetRect());
  CInterface::SetRect(all);
}

bool CListBoxInterfImpl::SetRect(const RECT& rect)
{
  m_listRect = rect;
  m_rows = m_itemHeight > 0 ? (rect.bottom - rect.top) / m_itemHeight : 0;
  SetControlRect();
  return CInterface::SetRect(CInterface::GetRect());
}

bool CListBoxInterfImpl::HitTest(const POINT& point)
{
  return CInterface::HitTest(point);
}

bool CListBoxInterfImpl::SetItemCount(int count)
{
  if (count < 0)
    return false;
  m_count = count;
  m_selected = 0;
  if (count > 0)
  {
    SelectItem(0, nullptr);
  }
  else
  {
    for (CButtonInterf* button : {m_previous, m_next, m_pageUp, m_pageDown})
      CListBoxParts::Enable(button, false);
  }
  return true;
}

RECT CListBoxInterfImpl::GetItemRect(int index)
{
  const int top = m_listRect.top + (index - m_top) * m_itemHeight;
  const bool visible = index >= m_top && index < m_top + m_rows;
  return RECT{m_listRect.left, top, m_listRect.right, visible ? top + m_itemHeight : top};
}

bool CListBoxInterfImpl::SetTopIndex(int index)
{
  if (index < 0 || index >= m_count)
    return false;
  // Fewer items than rows would make the top negative: it stays at 0.
  m_top = std::max(std::min(index, m_count - m_rows + 1), 0);
  return true;
}

bool CListBoxInterfImpl::SelectItem(int index, POINT* point)
{
  if (index < 0 || index >= m_count)
    return false;
  bool accepted = true;
  if (m_parts.select)
  {
    accepted = false;
    for (int attempt = 0; attempt < m_count && !accepted; ++attempt)
    {
      if (m_parts.select->OnSelect(index, true, point))
        accepted = true;
      else
        index = (index + 1) % m_count;
    }
  }
  if (accepted)
    m_selected = index;
  if (m_selected < m_top)
    m_top = m_selected;
  else if (m_selected >= m_top + m_rows)
    m_top = m_selected - m_rows + 1;
  const bool first = m_selected == 0;
  const bool last = m_selected == m_count - 1;
  CListBoxParts::Enable(m_previous, !first);
  CListBoxParts::Enable(m_next, !last);
  CListBoxParts::Enable(m_pageUp, !first && m_rows < m_count && m_top != 0);
  CListBoxParts::Enable(m_pageDown, !last && m_rows < m_count && m_top + m_rows < m_count);
  return accepted;
}

void CListBoxInterfImpl::SelectNext()
{
  SelectItem(m_selected + 1, nullptr);
  Invalidate();
}

void CListBoxInterfImpl::SelectPrevious()
{
  SelectItem(m_selected - 1, nullptr);
  Invalidate();
}

void CListBoxInterfImpl::PageUp()
{
  const int a = std::max(m_top - m_rows, 0);
  SetTopIndex(a);
  SelectItem(a, nullptr);
  Invalidate();
}

void CListBoxInterfImpl::PageDown()
{
  const int a = std::max(std::min(m_top + m_rows, m_count - m_rows), 0);
  SetTopIndex(a);
  SelectItem(std::min(a + m_rows - 1, m_count - 1), nullptr);
  Invalidate();
}

void CListBoxInterfImpl::DrawItem(int index, IDisplay* display)
{
  const bool item = index >= 0 && index < m_count;
  m_parts.DrawItem(display, GetItemRect(index), GetState(), item ? index : -1, index == m_selected);
}

void CListBoxInterfImpl::Draw(IDisplay* display)
{
  if (!display)
    return;
  for (int row = 0; row < m_rows; ++row)
    DrawItem(m_top + row, display);
  CInterface::Draw(display);
}

int CListBoxInterfImpl::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_DISABLED)
    return 0;
  if (CInterface::OnMouseButton(message, point))
    return 1;
  if (m_itemHeight <= 0 || point.y < m_listRect.top)
    return 0;
  const int row = (point.y - m_listRect.top) / m_itemHeight;
  if (row < 0 || row >= m_rows || point.x < m_listRect.left || point.x >= m_listRect.right ||
      point.y >= m_listRect.bottom)
    return 0;
  const int index = m_top + row;
  const bool item = index >= 0 && index < m_count;
  switch (message)
  {
  case WM_LBUTTONDOWN:
    SelectItem(index, nullptr);
    Invalidate();
    m_parts.pressed = true;
    return 1;
  default:
    return m_parts.OnItemButton(message, index, item,
                                POINT{point.x - m_listRect.left, (point.y - m_listRect.top) % m_itemHeight});
  }
}

int CListBoxInterfImpl::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == VK_NEXT)
  {
    SelectItem(std::min(m_top + 2 * m_rows - 1, m_count - 1), nullptr);
    Invalidate();
    return 1;
  }
  if (key == VK_PRIOR)
  {
    SelectItem(std::max(m_top - m_rows, 0), nullptr);
    Invalidate();
    return 1;
  }
  return CInterface::OnKey(key, keyData);
}
