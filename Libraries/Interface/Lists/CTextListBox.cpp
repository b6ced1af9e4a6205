/*
 * Shows text rows by wrapping an inner list box, to which calls for layout, selection and input
 * are forwarded. When the inner list wants a row painted it calls back DisplayItem, which gets the
 * string and its look from the get-text handler, paints the ground and draws the text over it. The
 * font, the colours and the get-text and erase handlers are kept here, while the select and click
 * handlers belong to the inner list. Changing colours or text handlers requests no redraw.
 */
#include "Interface/Lists/CTextListBox.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Text/CFont.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CListBoxInterfImpl.h"

#include <cstring>
#include <string>

namespace
{
int TextFlags(int hAlign, int vAlign)
{
  // An alignment outside 0 to 2 adds no bits of its own. The default of 1 and 1 gives 0x84 + 0x20
  // = 0xA4.
  const int horizontal[] = {0x81, 0x84, 0x82};
  int flags = hAlign >= 0 && hAlign <= 2 ? horizontal[hAlign] : 0x80;
  if (vAlign >= 0 && vAlign <= 2)
    flags += 0x10 << vAlign;
  return flags;
}
}

int CTextListBox::RowHeightOf(const CFontHandle& font)
{
  // An invalid font gives height 0, and the check also keeps GetFont from being used on it.
  return font.IsValid() ? font.GetLineHeight() + font.GetFont()->GetThird() : 0;
}

CTextListBox::CTextListBox(CInterface* parent, const RECT& rect, const CFontHandle& font,
                           CLBoxSelectHandler* select, CLBoxRClickHandler* rightClick,
                           CLBoxDblClickHandler* doubleClick, CTLBoxGetTextHandler* getText,
                           CButtonInterf* previous, CButtonInterf* next, CButtonInterf* pageUp,
                           CButtonInterf* pageDown)
    : CListBoxInterf(parent, rect), m_font(font), m_getText(getText)
{
  // The inner list gets the same parent as this control, not this control itself. Its display
  // handler points back here, which holds because m_list is owned by this object and dies with it.
  m_list = std::make_unique<CListBoxInterfImpl>(
      parent, rect, SIZE{rect.right - rect.left, RowHeightOf(font)},
      new CLBoxDisplayHandlerTempl<CTextListBox>(this, &CTextListBox::DisplayItem), select, rightClick,
      doubleClick, previous, next, pageUp, pageDown);
}

CTextListBox::~CTextListBox() = default;

void CTextListBox::SetFont(const CFontHandle& font)
{
  // The font is kept for DisplayItem, and the row height follows from it, so the inner list needs
  // a new item size too.
  m_font = font;
  const RECT& rect = CInterface::GetRect();
  m_list->SetItemSize(rect.right - rect.left, RowHeightOf(font));
}

void CTextListBox::SetEraseBgHandler(CEraseBgHandler* handler)
{
  // Takes ownership: the previous handler is deleted, and null returns the rows to plain colour
  // fills.
  m_erase.reset(handler);
}

void CTextListBox::SetGetTextHandler(CTLBoxGetTextHandler* handler)
{
  m_getText.reset(handler);
}

void CTextListBox::SetColors(std::uint32_t text, std::uint32_t background, std::uint32_t selectedText,
                             std::uint32_t selectedBackground)
{
  // Colours are stored as given and turned into screen indices only while a row is drawn.
  m_text = text;
  m_background = background;
  m_selectedText = selectedText;
  m_selectedBackground = selectedBackground;
}

void CTextListBox::DisplayItem(IDisplay* surface, const RECT* rect, InterfaceState, int index, bool selected)
{
  if (!surface || !rect)
    return;
  const IDisplay::SSize size = *surface->GetSize();
  // The fill holds its lock only for its own duration, so the text step below can lock the surface
  // again.
  auto fill = [surface, size](std::uint32_t colour)
  {
    CDisplayLock lock;
    if (lock.Lock(surface))
      FillSurfaceRect(lock.GetPixels(), surface->GetPitch(), 0, 0, size.width, size.height,
                      NearestScreenIndex(colour));
  };
  // The surface starts at (0, 0) whatever the row's position, so the erase handler gets that
  // position negated: a row at (40, 100) gives (-40, -100).
  const POINT offset{-rect->left, -rect->top};
  // A place without an item gets background only, and the get-text handler is not asked.
  if (index == -1)
  {
    if (m_erase)
      m_erase->EraseBg(surface, offset, *rect);
    else
      fill(m_background);
    return;
  }
  CTLBoxDisplayParm parameters;
  // These are starting values; the handler may change colours, alignment and font for this row, so
  // everything below reads parameters and not the members.
  parameters.textColour = selected ? m_selectedText : m_text;
  parameters.backgroundColour = selected ? m_selectedBackground : m_background;
  parameters.font = m_font;
  // The handler fills a string of its own, so that no text can run past a
  // buffer; a row shows at most its first 255 characters.
  std::string text;
  if (m_getText)
    m_getText->GetItemText(text, parameters, selected, index);
  if (text.size() > kMaxItemText)
    text.resize(kMaxItemText);
  // A selected line is lit only when its ground differs from the list's
  // own; a list that shows no selection keeps every line on its painter.
  const bool lit = selected && parameters.backgroundColour != m_background;
  // Without an erase handler the row is always filled, since nothing else would cover what the
  // surface held.
  if (lit || !m_erase)
    fill(parameters.backgroundColour);
  else
    m_erase->EraseBg(surface, offset, *rect);
  // The ground is already painted here, so a row whose font is invalid appears without text.
  if (!parameters.font.IsValid())
    return;
  CDisplayLock lock;
  if (!lock.Lock(surface))
    return;
  POINT end;
  parameters.font.DrawText(end, lock.GetPixels(), surface->GetPitch(), RECT{0, 0, size.width, size.height},
                           TextFlags(parameters.hAlign, parameters.vAlign), false,
                           NearestScreenIndex(parameters.textColour), text.c_str());
}

void CTextListBox::Draw(IDisplay* display)
{
  m_list->Draw(display);
}

int CTextListBox::OnMouseMove(const POINT& point)
{
  return m_list->OnMouseMove(point);
}

int CTextListBox::OnMouseButton(std::uint16_t message, const POINT& point)
{
  return m_list->OnMouseButton(message, point);
}

int CTextListBox::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  return m_list->OnKey(key, keyData);
}

bool CTextListBox::SetRect(const RECT& rect)
{
  // The base class takes the rectangle only while there is no inner list.
  return m_list ? m_list->SetRect(rect) : CInterface::SetRect(rect);
}

void CTextListBox::MoveTo(const POINT& point)
{
  m_list->MoveTo(point);
}

InterfaceState CTextListBox::SetState(InterfaceState state)
{
  // The state is set on the inner list, and its result is returned; this control's own state is
  // left alone.
  return m_list->SetState(state);
}

bool CTextListBox::SetItemCount(int count)
{
  return m_list->SetItemCount(count);
}

bool CTextListBox::SetSelectedIndex(int index)
{
  return m_list->SetSelectedIndex(index);
}

int CTextListBox::GetSelectedIndex()
{
  return m_list->GetSelectedIndex();
}

void CTextListBox::SetItemSize(int width, int height)
{
  m_list->SetItemSize(width, height);
}

void CTextListBox::SelectNext()
{
  m_list->SelectNext();
}

void CTextListBox::SelectPrevious()
{
  m_list->SelectPrevious();
}

void CTextListBox::PageDown()
{
  m_list->PageDown();
}

void CTextListBox::PageUp()
{
  m_list->PageUp();
}

bool CTextListBox::SetTopIndex(int index)
{
  return m_list->SetTopIndex(index);
}

int CTextListBox::GetItemCount()
{
  return m_list->GetItemCount();
}

int CTextListBox::GetVisibleCount()
{
  return m_list->GetVisibleCount();
}

RECT CTextListBox::GetItemRect(int index)
{
  return m_list->GetItemRect(index);
}

void CTextListBox::SetDisplayHandler(CLBoxDisplayHandler* handler)
{
  // The setters take ownership, so the unused handler is deleted here. Passing it on would replace
  // the one that calls DisplayItem.
  delete handler;
}

void CTextListBox::SetSelectHandler(CLBoxSelectHandler* handler)
{
  // Ownership passes to the inner list, which deletes the handler it held before.
  m_list->SetSelectHandler(handler);
}

void CTextListBox::SetRClickHandler(CLBoxRClickHandler* handler)
{
  m_list->SetRClickHandler(handler);
}

void CTextListBox::SetDblClickHandler(CLBoxDblClickHandler* handler)
{
  m_list->SetDblClickHandler(handler);
}
