/*
 * Shows the things a noble can steal as a grid of cells and reports the player's choice to the
 * handler of the screen that opened it. The cells are fixed at construction, and an icon slot is
 * made for each, so one index serves both lists. Item cells carry a count, spell cells just a
 * picture. Button, key and double click all end in OnYes or OnNo; the grid neither closes nor
 * deletes itself, but leaves that to the opener.
 */
#include "Popups/Nobles/Steal/CStealGridInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Drawing/UnitDrawing.h"

namespace
{
constexpr std::uint32_t kStealGridFrameColour = 0x00E1E1;
// The chosen cell's frame stands this far inside the cell; the count stands
// inside the frame, clear of its line.
constexpr int kStealFrameInset = 2;
// The inset comes to 5: the frame's 2 and 3 more for the gap.
constexpr int kStealLabelInset = kStealFrameInset + 3;

// The first picture of the list, the others deleted.
ITransImage* StealGridFirst(KelmoraIconImgs::ImageList& list)
{
  // The caller receives the first picture to own, or null for an empty list. The loop starts at 1
  // so that this one survives.
  ITransImage* first = list.empty() ? nullptr : list.front();
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}
}

CStealGridInterf::CStealGridInterf(const char* dialog, ITask* openingTask, CPhase* phase,
                                   CStealAnswerHandler* handler, const char* prompt, Cells kind,
                                   std::vector<StealCell> cells)
    : CKelPopupInterf(dialog, openingTask, phase), m_cells(std::move(cells)), m_handler(handler),
      m_spells(kind == Cells::kSpells)
{
  CDialogInterf* box = GetDialog();
  if (CButtonInterf* yes =
          BindButton(box, "BTN_YES", dialog,
                     new CButtonIntHandlerTempl<CStealGridInterf>(this, &CStealGridInterf::OnYes), kEnterKey))
    yes->SetEraseBgHandler(NewEraser());
  // The spell grid of some scripts has no way back but Esc.
  if (box != nullptr && box->FindControl("BTN_CANCEL") != nullptr)
  {
    if (CButtonInterf* no =
            BindButton(box, "BTN_CANCEL", dialog,
                       new CButtonIntHandlerTempl<CStealGridInterf>(this, &CStealGridInterf::OnNo)))
      no->SetEraseBgHandler(NewEraser());
  }
  if (CListBoxInterf* list = BindListBoxDisplay(
          box, "MLBOX_LIST", dialog,
          new CLBoxDisplayHandlerTempl<CStealGridInterf>(this, &CStealGridInterf::DrawCell)))
  {
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CStealGridInterf>(this, &CStealGridInterf::OnRightClick));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CStealGridInterf>(this, &CStealGridInterf::OnDoubleClick));
  }
  PlayPopupSound(SoundEffect::kBookPopup);
  SetControlText(box, "TXT_CHOOSE_ITEM_STR", InterfText(CKelmoraID(prompt)), NewEraser());
  // The icons must exist before the list learns its item count: DrawCell checks an index against
  // the cells alone and then uses it for the icons too.
  MakeIcons();
  if (CListBoxInterf* list = GetList())
  {
    list->SetItemCount(static_cast<int>(m_cells.size()));
    // Starting on the first cell lets Enter confirm at once; an empty grid gets no selection.
    if (!m_cells.empty())
      list->SetSelectedIndex(0);
  }
}

CStealGridInterf::~CStealGridInterf() = default;

CEraseBgHandler* CStealGridInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

CListBoxInterf* CStealGridInterf::GetList() const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CListBoxInterf>(dialog, "MLBOX_LIST");
}

// Every cell has its slot, so that a cell without an icon does not shift
// the icons of the cells after it.
void CStealGridInterf::MakeIcons()
{
  m_icons.clear();
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  for (const StealCell& cell : m_cells)
  {
    KelmoraIconImgs::ImageList list;
    if (icons)
    {
      // A spell is looked up by its value, since its item type is not set. An item is looked up by
      // type, because the value may name one particular item.
      if (m_spells)
        icons->GetSpellIcon(list, cell.value);
      else
        icons->GetItemIcon(list, cell.itemType);
    }
    // A slot is added even when the list is empty, and then holds null.
    m_icons.emplace_back(StealGridFirst(list));
  }
}

int CStealGridInterf::GetSelectedCell() const
{
  CListBoxInterf* list = GetList();
  const int selected = list != nullptr ? list->GetSelectedIndex() : -1;
  // Any selection outside the cells becomes -1, so callers have one case to test.
  return IsStealCellChosen(m_cells, selected) ? selected : -1;
}

// The pointer leads into m_cells and is good only as long as the grid lives, so whoever gives the
// grid up must copy the id first.
const CKelmoraID* CStealGridInterf::GetSelectedValue() const
{
  const int selected = GetSelectedCell();
  return selected >= 0 ? &m_cells[static_cast<std::size_t>(selected)].value : nullptr;
}

void CStealGridInterf::OnYes()
{
  // Nothing to steal named: the opener would send a request without it.
  if (GetSelectedValue() == nullptr || !m_handler)
    return;
  // The opener may dispose of the grid during this call, so nothing follows it.
  m_handler->OnAnswer(true, this);
}

void CStealGridInterf::OnNo()
{
  if (m_handler)
    m_handler->OnAnswer(false, this);
}

int CStealGridInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // Esc is handled ahead of the base class and means no, whether or not the dialog has a cancel
  // button.
  if (key == kEscapeKey)
  {
    OnNo();
    return 1;
  }
  return CKelPopupInterf::OnKey(key, keyData);
}

void CStealGridInterf::OnDoubleClick(int index)
{
  // A double click on an empty place is ignored. On a cell, OnYes takes the value from the list's
  // selection, not from this index.
  if (IsStealCellChosen(m_cells, index))
    OnYes();
}

void CStealGridInterf::OnRightClick(unsigned message, int index, const POINT&)
{
  // Only the press of the right button counts, so its release does not open the entry a second
  // time.
  if (message != WM_RBUTTONDOWN || !IsStealCellChosen(m_cells, index))
    return;
  // The encyclopedia belongs to the game phase; under another kind of phase the click does
  // nothing.
  if (auto* game = dynamic_cast<CPhaseGame*>(GetPhase()))
    game->ShowEncyclopedia(m_cells[static_cast<std::size_t>(index)].value, 0);
}

void CStealGridInterf::DrawCell(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // The cell's display starts at its own corner, so a cell at 64, 128 takes its background from
  // the offset -64, -128. Places without a cell are erased too, then left blank.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (!IsStealCellChosen(m_cells, index))
    return;
  ITransImage* icon = m_icons[static_cast<std::size_t>(index)].get();
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  if (m_spells)
  {
    // A spell has nothing but its picture, so without one the cell stays blank, even the frame
    // being left out.
    if (icon == nullptr)
      return;
    icon->Draw(display, POINT{0, 0}, &clip);
  }
  else if (m_cells[static_cast<std::size_t>(index)].count > 0)
  {
    // An item type without a picture still shows its count.
    if (icon != nullptr)
      icon->Draw(display, POINT{0, 0}, &clip);
    DrawItemCell(display, index);
  }
  // The extra 1 makes the margins equal: in a cell 64 wide the last column is 63, so the frame
  // runs from 2 to 61, two columns in from either edge.
  if (selected)
    DrawFrameAround(display,
                    RECT{kStealFrameInset, kStealFrameInset, size->width - kStealFrameInset - 1,
                         size->height - kStealFrameInset - 1},
                    kStealGridFrameColour);
}

// The count in a band along the bottom of the cell, inside the frame of a
// chosen cell.
void CStealGridInterf::DrawItemCell(IDisplay* display, int index)
{
  const std::string label = StealCellLabel(m_cells[static_cast<std::size_t>(index)].count);
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  CDisplayLock lock;
  // The lock has to succeed before the pixels are asked for, and it is held until the function
  // returns. If it or a text resource is missing, the cell goes without its count.
  if (!renderer || !fonts || !lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  SIZE measured{0, 0};
  RECT area{0, 0, size->width, size->height};
  // Only the measured height is used, to stand the band on the bottom inset: in a cell 64 high
  // with text 12 high, it runs from 47 to 59. The plain label is measured, and the ink is added
  // just for drawing.
  fonts->GetSmall().MeasureText(measured, area, 0, label.c_str());
  POINT end{0, 0};
  renderer->Draw(end, lock.GetPixels(), display->GetPitch(),
                 RECT{kStealLabelInset, size->height - kStealLabelInset - measured.cy,
                      size->width - kStealLabelInset, size->height - kStealLabelInset},
                 InInterfaceInk(label.c_str()).c_str(), false);
}
