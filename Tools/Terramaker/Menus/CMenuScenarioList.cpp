/*
 * Shows the scenario catalogue as a sorted list and passes the picked entry to the derived menu's
 * OnChosen. The catalogue keeps its own order; m_rows maps a shown row to a catalogue index, and
 * EntryAt does that translation for the drawing, the description and the choice. Rebuild has to be
 * called when the stored scenarios change. It replaces the catalogue, so entries fetched earlier
 * must not be used after it.
 */
#include "Terramaker/Menus/CMenuScenarioList.h"

#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/EditorMenuManager.h"
#include "Terramaker/Menus/ScenarioDescription.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace terramaker
{
namespace
{
constexpr std::int32_t kListEnter = 13;
constexpr std::int32_t kListEscape = 27;
constexpr const char* kListDescription = "TXT_DESCRIPTION";
// Black rows on white, the selected one white on dark blue.
constexpr std::uint32_t kListText = 0;
constexpr std::uint32_t kListBackground = 0xFFFFFF;
constexpr std::uint32_t kListSelectedText = 0xFFFFFF;
// Blue sits in the high byte of these colours, so 0x800000 is blue at half strength.
constexpr std::uint32_t kListSelectedBackground = 0x800000;

// The rows go by the names shown, letters of either case alike.
bool ShownNameBefore(const ky_string& a, const ky_string& b)
{
  // Compared letter by letter in lower case, "alpha" comes before "Beta", and "Map" before "map 2"
  // because a shorter beginning goes first. The casts to unsigned char are needed because
  // std::tolower is undefined for negative values other than EOF.
  const std::string left = a.c_str();
  const std::string right = b.c_str();
  return std::lexicographical_compare(
      left.begin(), left.end(), right.begin(), right.end(),
      [](char x, char y)
      { return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y)); });
}
}

CMenuScenarioList::CMenuScenarioList(EditorMenuManager& manager, const SLayout& layout, bool fromExports)
    : CMenuBase(manager, layout.dialog), m_fromExports(fromExports)
{
  CDialogInterf* dialog = GetDialog();
  m_list = BindTextListBox(
      dialog, layout.list, layout.dialog,
      new CTLBoxGetTextHandlerTempl<CMenuScenarioList>(this, &CMenuScenarioList::GetLineText));
  m_ok =
      BindButton(dialog, "BTN_OK", layout.dialog,
                 new CButtonIntHandlerTempl<CMenuScenarioList>(this, &CMenuScenarioList::OnOk), kListEnter);
  BindButton(dialog, layout.back, layout.dialog,
             new CButtonIntHandlerTempl<CMenuBase>(this, &CMenuBase::Back), kListEscape);
  if (m_list != nullptr)
  {
    m_list->SetColors(kListText, kListBackground, kListSelectedText, kListSelectedBackground);
    m_list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CMenuScenarioList>(this, &CMenuScenarioList::OnSelect));
    m_list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CMenuScenarioList>(this, &CMenuScenarioList::OnDoubleClick));
  }
  // The wheel message is taken from the shell and not from a control, so the number returned is
  // kept for taking the handler out again.
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    m_wheelHandler = shell->AddMsgHandler(
        WM_MOUSEWHEEL, new CMsgHandlerTempl<CMenuScenarioList>(this, &CMenuScenarioList::OnWheel));
  // The order matters: Describe looks up row 0 through m_rows and the catalogue. With an empty
  // list it finds no entry and sets nothing.
  BuildCatalogue();
  Describe(0);
}

CMenuScenarioList::~CMenuScenarioList()
{
  // The handler points at this menu and has to go with it; a negative number means there is none
  // to remove.
  if (SmartPtr<CUIManager> shell = CUIManager::Get(); shell && m_wheelHandler >= 0)
    shell->RemoveMsgHandler(WM_MOUSEWHEEL, m_wheelHandler);
}

void CMenuScenarioList::BuildCatalogue()
{
  const EditorStorage storage = EditorApp::Get().GetStorage();
  // Just one of the two sources is given, the database or the exports folder, and the other stays
  // null.
  m_catalog =
      std::make_unique<CScenarioCatalog>(m_fromExports ? nullptr : storage.scenarios.c_str(),
                                         m_fromExports ? storage.exports.c_str() : nullptr, nullptr, nullptr);
  const int count = m_catalog->GetCount();
  m_rows.resize(static_cast<std::size_t>(count));
  // The rows start as 0, 1, 2 and are then sorted by name: for the catalogue "Zeta", "alpha",
  // "Mid" they become 1, 2, 0, so the first row shows entry 1. The stable sort keeps equal names
  // in catalogue order.
  std::iota(m_rows.begin(), m_rows.end(), 0);
  std::stable_sort(m_rows.begin(), m_rows.end(),
                   [this](int a, int b)
                   { return ShownNameBefore(m_catalog->GetEntry(a)->name, m_catalog->GetEntry(b)->name); });
  if (m_list != nullptr)
  {
    m_list->SetItemCount(count);
    // The first row is selected, or -1 stands for no selection when the list is empty.
    m_list->SetSelectedIndex(count > 0 ? 0 : -1);
    m_list->Invalidate();
  }
  if (m_ok != nullptr)
  {
    // An empty list offers nothing to choose, so the button is disabled.
    m_ok->SetState(count > 0 ? IS_NORMAL : IS_DISABLED);
    m_ok->Invalidate();
  }
}

void CMenuScenarioList::Rebuild()
{
  BuildCatalogue();
  // Emptied so that the text of a scenario that may be gone does not stay on the screen.
  SetText(kListDescription, "");
}

const CScenarioCatalogEntry* CMenuScenarioList::Selected() const
{
  return m_list != nullptr ? EntryAt(m_list->GetSelectedIndex()) : nullptr;
}

const CScenarioCatalogEntry* CMenuScenarioList::EntryAt(int row) const
{
  // A row of -1 or one past the end gives null, so callers test the result instead of the row.
  return row >= 0 && row < static_cast<int>(m_rows.size())
             ? m_catalog->GetEntry(m_rows[static_cast<std::size_t>(row)])
             : nullptr;
}

void CMenuScenarioList::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected,
                                    int index)
{
  const CScenarioCatalogEntry* entry = EntryAt(index);
  text = entry != nullptr ? entry->name.c_str() : "";
  parameters.textColour = selected ? kListSelectedText : kListText;
  parameters.backgroundColour = selected ? kListSelectedBackground : kListBackground;
  parameters.hAlign = 1;
  parameters.vAlign = 1;
}

bool CMenuScenarioList::OnSelect(int index, bool select, POINT*)
{
  // The handler is also told when a row loses its selection; the description follows only the row
  // that gains it.
  if (select)
    Describe(index);
  return true;
}

void CMenuScenarioList::OnDoubleClick(int)
{
  OnOk();
}

void CMenuScenarioList::Describe(int index)
{
  const CScenarioCatalogEntry* entry = EntryAt(index);
  // Without an entry the description shown stays as it is.
  if (entry != nullptr)
    SetText(kListDescription, BuildScenarioDescription(*entry));
}

// The high word of wParam holds the signed turn. A notch down is -120, stored as 0xFF88; without
// the cast to 16 signed bits it would read as 65416 and move the list up.
void CMenuScenarioList::OnWheel(WPARAM wParam, LPARAM)
{
  // The shell's wheel messages can arrive while another menu is shown or a box is open, and the
  // list must not move then.
  if (m_list == nullptr || Manager().GetMenu() != this || GetBox().IsOpen())
    return;
  // A turn away from the user goes up the list, one row a notch.
  if (static_cast<std::int16_t>(HiWord(wParam)) > 0)
    m_list->SelectPrevious();
  else
    m_list->SelectNext();
  m_list->Invalidate();
}

void CMenuScenarioList::OnOk()
{
  // The button, Enter and a double click all end here, and with no row selected nothing happens.
  // The entry belongs to the catalogue, so an OnChosen that leads to Rebuild has to copy what it
  // needs first.
  if (const CScenarioCatalogEntry* entry = Selected())
    OnChosen(*entry);
}
}
