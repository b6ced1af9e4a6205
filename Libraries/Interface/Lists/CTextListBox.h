#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Interface/Lists/CListBoxInterf.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CButtonInterf;
class CEraseBgHandler;
class CListBoxInterfImpl;
class CTLBoxGetTextHandler;

// A list box of text rows: an inner list box whose rows this control draws
// from the texts its owner supplies, in the list's font and colours.
class CTextListBox : public CListBoxInterf
{
public:
  CTextListBox(CInterface* parent, const RECT& rect, const CFontHandle& font, CLBoxSelectHandler* select,
               CLBoxRClickHandler* rightClick, CLBoxDblClickHandler* doubleClick,
               CTLBoxGetTextHandler* getText, CButtonInterf* previous, CButtonInterf* next,
               CButtonInterf* pageUp, CButtonInterf* pageDown);
  ~CTextListBox() override;

  // The height of a row in the font: its line height and the font's third
  // metric word.
  static int RowHeightOf(const CFontHandle& font);

  // The most characters a row shows.
  static constexpr std::size_t kMaxItemText = 255;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  bool SetRect(const RECT& rect) override;
  void MoveTo(const POINT& point) override;
  InterfaceState SetState(InterfaceState state) override;

  bool SetItemCount(int count) override;
  bool SetSelectedIndex(int index) override;
  int GetSelectedIndex() override;
  void SetItemSize(int width, int height) override;
  void SelectNext() override;
  void SelectPrevious() override;
  void PageDown() override;
  void PageUp() override;
  bool SetTopIndex(int index) override;
  int GetItemCount() override;
  int GetVisibleCount() override;
  RECT GetItemRect(int index) override;
  // The rows are always drawn by the text list itself: the handler is dropped.
  void SetDisplayHandler(CLBoxDisplayHandler* handler) override;
  void SetSelectHandler(CLBoxSelectHandler* handler) override;
  void SetRClickHandler(CLBoxRClickHandler* handler) override;
  void SetDblClickHandler(CLBoxDblClickHandler* handler) override;
  virtual void SetGetTextHandler(CTLBoxGetTextHandler* handler);

  void SetFont(const CFontHandle& font);
  void SetEraseBgHandler(CEraseBgHandler* handler);
  void SetColors(std::uint32_t text, std::uint32_t background, std::uint32_t selectedText,
                 std::uint32_t selectedBackground);
  CListBoxInterfImpl* GetList() const { return m_list.get(); }
  void DisplayItem(IDisplay* surface, const RECT* rect, InterfaceState state, int index, bool selected);

private:
  std::unique_ptr<CListBoxInterfImpl> m_list;
  CFontHandle m_font;
  std::uint32_t m_text = 0xFFFFFF;
  std::uint32_t m_background = 0;
  std::uint32_t m_selectedText = 0;
  std::uint32_t m_selectedBackground = 0xFFFFFF;
  std::unique_ptr<CTLBoxGetTextHandler> m_getText;
  std::unique_ptr<CEraseBgHandler> m_erase;
};
