#pragma once

#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/TListBoxWithParts.h"

class CButtonInterf;

// The working list box: a column of rows, a selection kept visible, paging,
// double clicks and right clicks, and four optional step buttons (previous,
// next, page up, page down).
class CListBoxInterfImpl : public TListBoxWithParts<CListBoxInterf>
{
public:
  CListBoxInterfImpl(CInterface* parent, const RECT& rect, SIZE itemSize, CLBoxDisplayHandler* display,
                     CLBoxSelectHandler* select, CLBoxRClickHandler* rightClick,
                     CLBoxDblClickHandler* doubleClick, CButtonInterf* previous, CButtonInterf* next,
                     CButtonInterf* pageUp, CButtonInterf* pageDown);
  ~CListBoxInterfImpl() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // The list rectangle: the rows.
  const RECT& GetRect() override { return m_listRect; }
  bool SetRect(const RECT& rect) override;
  // Against the whole control, buttons included.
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
  int GetVisibleCount() override { return m_rows; }
  RECT GetItemRect(int index) override;

  virtual void DrawItem(int index, IDisplay* display);
  virtual bool SelectItem(int index, POINT* point);
  int GetTopIndex() const { return m_top; }

private:
  void SetControlRect();

  CButtonInterf* m_previous = nullptr;
  CButtonInterf* m_next = nullptr;
  CButtonInterf* m_pageUp = nullptr;
  CButtonInterf* m_pageDown = nullptr;
  int m_itemWidth = 0;
  int m_itemHeight = 0;
  int m_rows = 0;
  RECT m_listRect;
  int m_top = 0;
  int m_count = 0;
  int m_selected = 0;
};
