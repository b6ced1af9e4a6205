#include "Terramaker/Menus/CMenuScenarioList.h"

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
#include "Terramaker/Menus/ScenarioDescription.h"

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
constexpr std::uint32_t kListSelectedBackground = 0x800000;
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
  BuildCatalogue();
  Describe(0);
}

CMenuScenarioList::~CMenuScenarioList() = default;

void CMenuScenarioList::BuildCatalogue()
{
  const EditorStorage storage = EditorApp::Get().GetStorage();
  m_catalog =
      std::make_unique<CScenarioCatalog>(m_fromExports ? nullptr : storage.scenarios.c_str(),
                                         m_fromExports ? storage.exports.c_str() : nullptr, nullptr, nullptr);
  const int count = m_catalog->GetCount();
  if (m_list != nullptr)
  {
    m_list->SetItemCount(count);
    m_list->SetSelectedIndex(count > 0 ? 0 : -1);
    m_list->Invalidate();
  }
  if (m_ok != nullptr)
  {
    m_ok->SetState(count > 0 ? IS_NORMAL : IS_DISABLED);
    m_ok->Invalidate();
  }
}

void CMenuScenarioList::Rebuild()
{
  BuildCatalogue();
  SetText(kListDescription, "");
}

const CScenarioCatalogEntry* CMenuScenarioList::Selected() const
{
  return m_list != nullptr ? m_catalog->GetEntry(m_list->GetSelectedIndex()) : nullptr;
}

void CMenuScenarioList::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected,
                                    int index)
{
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  text = entry != nullptr ? entry->name.c_str() : "";
  parameters.textColour = selected ? kListSelectedText : kListText;
  parameters.backgroundColour = selected ? kListSelectedBackground : kListBackground;
  parameters.hAlign = 1;
  parameters.vAlign = 1;
}

bool CMenuScenarioList::OnSelect(int index, bool select, POINT*)
{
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
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  if (entry != nullptr)
    SetText(kListDescription, BuildScenarioDescription(*entry));
}

void CMenuScenarioList::OnOk()
{
  if (const CScenarioCatalogEntry* entry = Selected())
    OnChosen(*entry);
}
}
