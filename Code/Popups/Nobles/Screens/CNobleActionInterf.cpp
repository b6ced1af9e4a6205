/*
 * Lets the player pick a noble's mission and sends exactly that choice, or a cancel, to the game
 * phase. The constructor builds the rows once from the command, and drawing, selection and
 * confirmation all read those rows. OK either sends at once or first goes through a steal grid or
 * a bribe question, whose answer comes back to Send. While the grid or the question is open, OK
 * and Cancel do nothing. The m_done flag lets a single answer through, after which the screen
 * closes.
 */
#include "Popups/Nobles/Screens/CNobleActionInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Data/Races/TNobleAction.h"
#include "Engine/Display/IDisplay.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Nobles/Steal/CStealItemInterf.h"
#include "Popups/Nobles/Steal/CStealMerchantItemInterf.h"
#include "Popups/Nobles/Steal/CStealSpellInterf.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/NobleActions.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
constexpr const char* kNobleActionDialog = "DLG_THIEF_ACTIONS";
constexpr int kNobleActionTextMargin = 20;

ky_vector<LNobleActionCat> NobleActionOffered(const CCmdNobleActionMsg& command)
{
  ky_vector<LNobleActionCat> offered;
  command.GetActions(offered);
  return offered;
}

// Walks from the phase to the player to the lord. A gap at any step answers false, so the warning
// text is then shown.
bool NobleActionIsDiplomat(CPhaseGame* phase)
{
  const CKelmoraID* local = phase != nullptr ? phase->GetPlayerId() : nullptr;
  const CKelPlayer* player =
      local != nullptr ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), local) : nullptr;
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  return lord != nullptr && *lord == LLordCategory::L_DIPLOMAT;
}
}

CNobleActionInterf::CNobleActionInterf(ITask* openingTask, CPhaseGame* phase,
                                       const CCmdNobleActionMsg& command)
    : CKelPopupInterf(kNobleActionDialog, openingTask, phase), m_phase(phase),
      m_noble(command.GetNobleStack()), m_target(command.GetTarget())
{
  const CKelmoraID* local = phase != nullptr ? phase->GetPlayerId() : nullptr;
  // The rows come before the list is bound, because its item count and first selection depend on
  // them. Without a phase they are built with no map and a default player id.
  m_rows =
      BuildNobleActionRows(NobleActionOffered(command), phase != nullptr ? phase->GetObjectMap() : nullptr,
                           local != nullptr ? *local : CKelmoraID(), m_target);
  CDialogInterf* dialog = GetDialog();
  if (CButtonInterf* ok = BindButton(
          dialog, "BTN_OK", kNobleActionDialog,
          new CButtonIntHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnOk), kEnterKey))
    ok->SetEraseBgHandler(NewEraser());
  if (CButtonInterf* cancel = BindButton(
          dialog, "BTN_CANCEL", kNobleActionDialog,
          new CButtonIntHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnCancel), kEscapeKey))
    cancel->SetEraseBgHandler(NewEraser());
  if (CListBoxInterf* list = BindListBoxDisplay(
          dialog, "MLBOX_ACTIONS", kNobleActionDialog,
          new CLBoxDisplayHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::DrawRow)))
  {
    list->SetItemCount(static_cast<int>(m_rows.shown.size()));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::CanSelectRow));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnDoubleClick));
    // The first row is preselected only if its mission can be chosen.
    if (m_rows.CanSelect(0))
      list->SetSelectedIndex(0);
  }
  SetControlText(dialog, "TXT_THIEF_ACTIONS", InterfText(CKelmoraID("X005TA0241")), NewEraser());
  // A diplomat's noble is not warned; the script's own text stays.
  auto* warning = FindControlAs<CTextBoxInterf>(dialog, "TXT_WARNING");
  if (NobleActionIsDiplomat(phase))
  {
    // The text is left alone, but the control still needs its background handler like the others.
    if (warning != nullptr)
      warning->SetEraseBgHandler(NewEraser());
  }
  else
    SetControlText(dialog, "TXT_WARNING", InterfText(CKelmoraID("X005TA0538")), NewEraser());
}

CNobleActionInterf::~CNobleActionInterf()
{
  // An open grid is hidden through the interface manager before it goes, which the unique_ptr
  // alone would not do.
  DropSteal();
}

CEraseBgHandler* CNobleActionInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

CListBoxInterf* CNobleActionInterf::GetList() const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CListBoxInterf>(dialog, "MLBOX_ACTIONS");
}

// Null when the list is missing or its current row cannot be chosen. The row indexes the shown
// missions only after CanSelect has agreed to it.
const TNobleAction* CNobleActionInterf::GetSelectedAction() const
{
  CListBoxInterf* list = GetList();
  const int row = list != nullptr ? list->GetSelectedIndex() : -1;
  return m_rows.CanSelect(row) ? m_rows.shown[static_cast<std::size_t>(row)] : nullptr;
}

void CNobleActionInterf::DrawRow(IDisplay* display, const RECT* rect, InterfaceState, int index,
                                 bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // The row's display has its own origin, so the background is shifted back by the row's position:
  // a row at left 40, top 100 is erased with the offset -40, -100. This comes before the index
  // check so that rows past the last one are cleared too.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (index < 0 || index >= static_cast<int>(m_rows.shown.size()))
    return;
  const TNobleAction& action = *m_rows.shown[static_cast<std::size_t>(index)];
  const bool allowed = m_rows.IsAllowed(&action);
  // The chance is worked out for allowed missions only; a dimmed row passes 0.
  const int chance =
      allowed ? ComputeNobleActionChance(action.GetCategory(), m_phase->GetObjectMap(), m_target) : 0;
  const std::string text = NobleActionRowText(action, allowed, chance);
  const IDisplay::SSize* size = display->GetSize();
  // The margin applies on both sides: in a row 300 wide, the text runs from 20 to 280.
  DrawInkText(display, RECT{kNobleActionTextMargin, 0, size->width - kNobleActionTextMargin, size->height},
              text.c_str(), true);
  // The interface's pictures hold no bullets: the chosen row is framed.
  if (selected)
    DrawHighlightFrame(display);
}

bool CNobleActionInterf::CanSelectRow(int index, bool select, POINT*)
{
  // Refuses dimmed rows, and answers false as well whenever the call is not a selection.
  return select && m_rows.CanSelect(index);
}

void CNobleActionInterf::OnDoubleClick(int index)
{
  // The index only decides whether the click counts; OnOk then reads the mission from the list's
  // selection.
  if (m_rows.CanSelect(index))
    OnOk();
}

void CNobleActionInterf::OnOk()
{
  const TNobleAction* action = GetSelectedAction();
  // One step at a time: a second OK, by key or double click, must not open another grid or
  // question over the first, nor act after the answer has gone.
  if (action == nullptr || m_done || m_steal || m_question.IsOpen())
    return;
  const LNobleActionCat& category = action->GetCategory();
  if (category == LNobleActionCat::L_STEAL_MERCHANT)
    OpenSteal(new CStealMerchantItemInterf(
        GetOpeningTask(),
        new CStealAnswerHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnStealAnswer), m_phase,
        m_target));
  else if (category == LNobleActionCat::L_STEAL_ITEM)
    OpenSteal(new CStealItemInterf(
        GetOpeningTask(),
        new CStealAnswerHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnStealAnswer), m_phase,
        m_target));
  else if (category == LNobleActionCat::L_STEAL_SPELL || category == LNobleActionCat::L_STEAL_MAGE)
    OpenSteal(new CStealSpellInterf(
        GetOpeningTask(),
        new CStealAnswerHandlerTempl<CNobleActionInterf>(this, &CNobleActionInterf::OnStealAnswer), m_phase,
        m_target));
  else if (category == LNobleActionCat::L_BRIBE)
  {
    // A bribe has no object to name, so the question only shows the price computed for this
    // target, and a yes sends the mission without one.
    ky_string text(InterfText(CKelmoraID("X005TA0537")));
    ReplacePlaceholder(text, "%PRICE%",
                       GoldPriceText(ComputeCityBribeCost(m_phase->GetObjectMap(), m_target)).c_str());
    m_question.Ask(text.c_str(), [this] { Send(nullptr); });
  }
  else
    Send(nullptr);
}

// Takes ownership of the grid before showing it, so m_steal is already set when the grid can
// answer.
void CNobleActionInterf::OpenSteal(CStealGridInterf* grid)
{
  m_steal.reset(grid);
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->ShowInterface(m_steal.get());
}

// Does nothing without a grid. Releasing m_steal empties it at once, so after a no in the grid OK
// and Cancel work again on this screen.
void CNobleActionInterf::DropSteal()
{
  if (!m_steal)
    return;
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(m_steal.get());
  // The grid's own button is running: it goes at the next pass.
  DeleteLater(m_steal.release());
}

void CNobleActionInterf::OnStealAnswer(bool yes, CStealGridInterf* grid)
{
  // An answer from a grid that is no longer the open one is ignored.
  if (grid != m_steal.get())
    return;
  const CKelmoraID* chosen = yes ? grid->GetSelectedValue() : nullptr;
  // The selected value points into the grid's own cells, so it is copied before the grid is given
  // up. Afterwards the pointer serves only to tell whether something was chosen; a no leads back
  // to the mission list.
  const CKelmoraID object = chosen != nullptr ? *chosen : CKelmoraID();
  DropSteal();
  if (chosen != nullptr)
    Send(&object);
}

// The choice goes to the server and the screen closes, also when the
// phase drops the request.
void CNobleActionInterf::Send(const CKelmoraID* object)
{
  const TNobleAction* action = GetSelectedAction();
  if (m_done || action == nullptr)
    return;
  // Set before the phase is called and the screen closed, so that a call coming back in during
  // either finds the answer already given.
  m_done = true;
  if (m_phase != nullptr)
    m_phase->NobleAction(m_noble, m_target, object, action->GetCategory());
  Close();
}

void CNobleActionInterf::OnCancel()
{
  // Shares m_done with Send, so a cancel cannot follow a mission or the reverse. An open grid or
  // question has to be answered first.
  if (m_done || m_steal || m_question.IsOpen())
    return;
  m_done = true;
  if (m_phase != nullptr)
    m_phase->NobleActionCancel(m_noble);
  Close();
}
