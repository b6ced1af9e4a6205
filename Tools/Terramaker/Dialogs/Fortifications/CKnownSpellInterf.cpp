/*
 * Shows one spell level at a time in two lists: the spells the owner's lord can have, and those
 * the owner already knows. The first activation or a level button calls ShowLevel, which collects
 * and sorts the first list and then has RefreshKnown rebuild the second. The rows are drawn from
 * m_available and m_known by line number, so each list box's item count has to follow its vector.
 * Adding and deleting change the scenario at once through the capital dialog that opened this one,
 * and then read the known spells back from the map.
 */
#include "Terramaker/Dialogs/Fortifications/CKnownSpellInterf.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Screens/PopupCursor.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Tasks/CTaskKnownSpell.h"
#include "Terramaker/Visitors/Players/CVisitorPlayerDelKnownSpell.h"

#include <algorithm>
#include <strings.h>

namespace terramaker
{
namespace
{
constexpr const char* kSpellsDlg = "DLG_KSPELLS";

// The callers in this dialog check the result for null before using it.
const TStrategicSpell* KnownSpellType(const CKelmoraID& id)
{
  return FindRecord<TStrategicSpell>(LoadedTable(&CGlobalData::GetSpells), id);
}

// Orders by name without regard to case. A spell that is missing or has no name compares as an
// empty text and so comes first.
bool KnownSpellByName(const CKelmoraID& a, const CKelmoraID& b)
{
  const TStrategicSpell* first = KnownSpellType(a);
  const TStrategicSpell* second = KnownSpellType(b);
  return strcasecmp(first && first->GetName() ? first->GetName() : "",
                    second && second->GetName() ? second->GetName() : "") < 0;
}
}

CKnownSpellInterf::CKnownSpellInterf(CTaskKnownSpell* task) : CPopupInterf(kSpellsDlg, 0), m_task(task)
{
  CDialogInterf* dialog = GetDialog();
  // The constructor only connects handlers. The lists are filled at the first activation, when the
  // level button can be asked for its state.
  BindButton(dialog, "BTN_OK", kSpellsDlg,
             new CButtonIntHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_ADD", kSpellsDlg,
             new CButtonIntHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::AddSelected));
  BindButton(dialog, "BTN_DELETE", kSpellsDlg,
             new CButtonIntHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::RemoveSelected));
  BindRadioButton(dialog, "RAD_SPELL_LEVEL", kSpellsDlg,
                  new CRButtonHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnLevel));
  ShowCaptions(
      dialog, {{"TXT_CAP_UNKNOWN", "X120TA0073"}, {"TXT_CAP_KNOWN", "X120TA0074"}},
      [this]
      { return new CEraseBgHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::EraseBackground); });
  if (CListBoxInterf* list = List("LBOX_KNOWN"))
  {
    // A row is drawn on demand by line number; the box itself holds no spell, only a count that
    // RefreshKnown sets.
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::DrawKnown));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnKnownDouble));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnLineSelect));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnKnownRight));
  }
  if (CListBoxInterf* list = List("LBOX_UNKNOWN"))
  {
    // Same arrangement as for the known list, with the count set by ShowLevel.
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::DrawUnknown));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnUnknownDouble));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnLineSelect));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CKnownSpellInterf>(this, &CKnownSpellInterf::OnUnknownRight));
  }
}

CKnownSpellInterf::~CKnownSpellInterf() = default;

void CKnownSpellInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  *result = FindOwnOrArrowCursor(*this, point);
}

CListBoxInterf* CKnownSpellInterf::List(const char* name)
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl(name));
}

int CKnownSpellInterf::SelectedLevelButton()
{
  auto* levels = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl("RAD_SPELL_LEVEL"));
  // A negative selection, meaning no button, is raised to 0, so a missing or unset control stands
  // for the first level.
  return levels ? std::max(levels->GetSelected(), 0) : 0;
}

void CKnownSpellInterf::OnActivate(bool active, bool byApplication)
{
  // Fills the lists once. Later activations leave them alone, which keeps the lines the user has
  // selected.
  if (m_first)
  {
    m_first = false;
    ShowLevel(SelectedLevelButton());
  }
  CPopupInterf::OnActivate(active, byApplication);
}

void CKnownSpellInterf::OnLevel(int button)
{
  ShowLevel(button);
}

void CKnownSpellInterf::ShowLevel(int button)
{
  // Buttons count from 0 and spell levels from 1, so button 2 lists level 3. What the player
  // already knows plays no part here, which is why adding or deleting a spell has no need to
  // rebuild this list.
  m_available.clear();
  const CKelPlayer* player = m_task->GetOwnerDialog()->FindOwner();
  const CKelmoraID* lord = player ? player->GetLordId() : nullptr;
  if (const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells))
    for (const TGlobalTable::Entry& entry : *spells)
    {
      const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
      // A spell without a casting cost for the owner's lord is left out; with no owner or no lord
      // the list stays empty.
      if (spell && lord && spell->GetLevel() == button + 1 && spell->GetCastingCost(*lord) != nullptr)
        m_available.push_back(entry.first);
    }
  // The sort is stable, so spells whose names compare equal keep the order of the table.
  std::stable_sort(m_available.begin(), m_available.end(), KnownSpellByName);
  if (CListBoxInterf* list = List("LBOX_UNKNOWN"))
  {
    // Set after the vector is complete, so that the box asks for no more lines than there are
    // spells.
    list->SetItemCount(static_cast<int>(m_available.size()));
    list->Invalidate();
  }
  // Rebuilt as well, because the known list shows the same level.
  RefreshKnown();
}

void CKnownSpellInterf::RefreshKnown()
{
  m_known.clear();
  // Read from the radio button and not passed in, since this is also called after adding and
  // deleting, where no button number is at hand.
  const int level = SelectedLevelButton() + 1;
  const CKelPlayer* player = m_task->GetOwnerDialog()->FindOwner();
  IKelmoraObjectMap* map = m_task->GetOwnerDialog()->GetObjectMap();
  // The known spells are an object of their own in the map, found through the id in the player.
  // Without a player, an id or that object the list is empty.
  const CPlayerKnownSpells* known = player && player->GetKnownSpellsId()
                                        ? FindObjectAs<CPlayerKnownSpells>(map, player->GetKnownSpellsId())
                                        : nullptr;
  if (known)
    for (const CKelmoraID& id : *known)
      if (const TStrategicSpell* spell = KnownSpellType(id); spell && spell->GetLevel() == level)
        m_known.push_back(id);
  std::stable_sort(m_known.begin(), m_known.end(), KnownSpellByName);
  if (CListBoxInterf* list = List("LBOX_KNOWN"))
  {
    list->SetItemCount(static_cast<int>(m_known.size()));
    // Selects the last line: three spells give index 2, and an empty list gives -1, which
    // RemoveSelected turns away. Repeated presses of delete thus work up from the bottom.
    list->SetSelectedIndex(static_cast<int>(m_known.size()) - 1);
    list->Invalidate();
  }
}

void CKnownSpellInterf::AddSelected()
{
  CListBoxInterf* list = List("LBOX_UNKNOWN");
  // A missing list box counts as no selection, -1, and ends the call at the next test.
  const int line = list ? list->GetSelectedIndex() : -1;
  if (m_available.empty() || line < 0 || line >= static_cast<int>(m_available.size()))
    return;
  CCapitalInterf* capital = m_task->GetOwnerDialog();
  const CKelPlayer* player = capital->FindOwner();
  // The owner's research turn is handed on with the new spell; turn 0 takes its place when there
  // is none.
  const CTurnNumber turn = player && player->GetResearchTurn() ? *player->GetResearchTurn() : CTurnNumber(0);
  // A refused spell is answered with a beep.
  if (!ApplyPlayerAddKnownSpell(capital->GetOwnerId(), m_available[static_cast<std::size_t>(line)], turn,
                                capital->GetObjectMap(), 1))
    MessageBeep(0);
  // Read back from the scenario and not patched by hand, so the list shows what was really stored.
  RefreshKnown();
  capital->SetModified();
}

void CKnownSpellInterf::RemoveSelected()
{
  CListBoxInterf* list = List("LBOX_KNOWN");
  const int line = list ? list->GetSelectedIndex() : -1;
  if (m_known.empty() || line < 0 || line >= static_cast<int>(m_known.size()))
    return;
  CCapitalInterf* capital = m_task->GetOwnerDialog();
  // The id is passed from m_known before RefreshKnown clears that vector; the order of the two
  // calls matters.
  ApplyPlayerDelKnownSpell(capital->GetOwnerId(), m_known[static_cast<std::size_t>(line)],
                           capital->GetObjectMap(), 1);
  RefreshKnown();
  capital->SetModified();
}

void CKnownSpellInterf::OnOk()
{
  // Nothing is left to store here, since each add and delete has already gone into the scenario.
  m_task->EndTask();
}

void CKnownSpellInterf::OnKnownDouble(int)
{
  // The clicked line is not used: the selected line is removed, exactly as with the delete button.
  RemoveSelected();
}

void CKnownSpellInterf::OnUnknownDouble(int)
{
  // Acts on the selected line, like the add button.
  AddSelected();
}

bool CKnownSpellInterf::OnLineSelect(int, bool, POINT*)
{
  // No work is needed on selection, because adding and deleting ask the box for its line when they
  // run.
  return true;
}

void CKnownSpellInterf::OnKnownRight(unsigned message, int line, const POINT&)
{
  // Reacts to the press only, not the release, and skips clicks that fall on no spell. The host
  // may be null.
  if (message == WM_RBUTTONDOWN && line >= 0 && line < static_cast<int>(m_known.size()))
    if (IDialogHost* host = m_task->GetOwnerDialog()->GetHost())
      host->ShowEncyclopedia(m_known[static_cast<std::size_t>(line)], 1);
}

void CKnownSpellInterf::OnUnknownRight(unsigned message, int line, const POINT&)
{
  // The same test against m_available, whose size differs from that of the known list.
  if (message == WM_RBUTTONDOWN && line >= 0 && line < static_cast<int>(m_available.size()))
    if (IDialogHost* host = m_task->GetOwnerDialog()->GetHost())
      host->ShowEncyclopedia(m_available[static_cast<std::size_t>(line)], 1);
}

void CKnownSpellInterf::DrawKnown(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                  bool selected)
{
  DrawSpell(display, rect, m_known, line, selected);
}

void CKnownSpellInterf::DrawUnknown(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                    bool selected)
{
  DrawSpell(display, rect, m_available, line, selected);
}

void CKnownSpellInterf::DrawSpell(IDisplay* display, const RECT* rect, const std::vector<CKelmoraID>& spells,
                                  int line, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Erased before the line is checked, so rows below the last spell get the dialog's background
  // too. The offset is the row's origin negated: a row at (20, 35) gives (-20, -35).
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (line < 0 || line >= static_cast<int>(spells.size()))
    return;
  const CKelmoraID& id = spells[static_cast<std::size_t>(line)];
  const TStrategicSpell* spell = KnownSpellType(id);
  // A fresh copy of the row's text is filled in for each drawing. A missing name or effect becomes
  // an empty text and a missing spell shows level 0, so no placeholder is left standing.
  ky_string text(InterfText(CKelmoraID("X005TA0679")));
  ReplacePlaceholder(text, "%NAME%", spell && spell->GetName() ? spell->GetName() : "");
  ReplacePlaceholder(text, "%EFFECT%", spell && spell->GetModifierText() ? spell->GetModifierText() : "");
  ReplacePlaceholderInt(text, "%LEVEL%", spell ? spell->GetLevel() : 0);
  DrawSpellRow(display, id, text.c_str(), selected);
}

void CKnownSpellInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, GetDialog());
}
}
