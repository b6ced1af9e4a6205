/*
 * Lets the player pick one of the upgrades offered to a stack's leader. BuildChoices fills
 * m_choices with modifier ids and ShowChoices sizes the list to match; the list's handlers use a
 * row number as an index into that vector, so the two have to be refreshed together. Names and
 * descriptions are not stored but looked up through the stack's owner and its lord when asked for.
 * ConfirmChoice sends the choice through the game phase once, then hands control to the opening
 * task's handler.
 */
#include "Popups/Events/CUpgradeLdrInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/TLordType.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr const char* kUpgradeLdrDialog = "DLG_UPGRADE_LEADER";
// The frame of the leader's face.
constexpr int kUpgradeLdrFaceFrame = 1;
// Black text on white rows; both values read the same in RGB and BGR order.
constexpr std::uint32_t kUpgradeLdrTextColour = 0x000000;
constexpr std::uint32_t kUpgradeLdrRowColour = 0xFFFFFF;

// The stack is found by id on each call, so no pointer to it is kept between events; null without
// a phase or when the map has no such stack.
const CKelStack* UpgradeLdrStack(CPhase* phase, const CKelmoraID& stackId)
{
  return phase != nullptr ? FindObjectAs<CKelStack>(phase->GetObjectMap(), &stackId) : nullptr;
}

const CKelUnit* UpgradeLdrLeader(CPhase* phase, const CKelStack* stack)
{
  // A stack that was found implies a phase, since UpgradeLdrStack gives null without one. That is
  // why phase is used unchecked below.
  if (stack == nullptr || stack->GetLeaderId() == nullptr)
    return nullptr;
  return FindCreatedUnit(phase->GetObjectMap(), *stack->GetLeaderId());
}

// The gift's record in the upgrade table of the stack owner's lord.
const CLordLeaderUpg::Entry* UpgradeLdrEntry(CPhase* phase, const CKelStack* stack,
                                             const CKelmoraID& modifier)
{
  if (stack == nullptr || stack->GetOwnerId() == nullptr)
    return nullptr;
  // A gap at any step from owner to lord to upgrade table gives null, which the callers turn into
  // empty text.
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(phase->GetObjectMap(), stack->GetOwnerId());
  const TLordType* lord = owner != nullptr ? GetPlayerLordType(owner) : nullptr;
  const CLordLeaderUpg* upgrades = lord != nullptr ? lord->GetLeaderUpgrades() : nullptr;
  if (upgrades == nullptr)
    return nullptr;
  const CLordLeaderUpg::const_iterator found = upgrades->Find(modifier);
  return found != upgrades->End() ? &*found : nullptr;
}

ITransImage* UpgradeLdrFace(CPhase* phase, const CKelUnit* leader)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  // The phase is read only when there is a leader, and a leader is found only through a phase.
  const CKelmoraID* type =
      leader != nullptr ? GetUnitTypeId(leader->GetId(), phase->GetObjectMap()) : nullptr;
  CFaceImg* face = images && type != nullptr ? images->GetUnitFaceSmall(*type, true) : nullptr;
  return face != nullptr ? CBorderedImg::Create(kUpgradeLdrFaceFrame, face) : nullptr;
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text first.
std::string UpgradeLdrText(const char* text)
{
  return text != nullptr ? text : "";
}
}

// Takes ownership of onDone, which is held until ConfirmChoice gives it up.
CUpgradeLdrInterf::CUpgradeLdrInterf(ITask* openingTask, CPhase* phase, const CKelmoraID& stackId,
                                     CButtonIntHandler* onDone)
    : CKelPopupInterf(kUpgradeLdrDialog, openingTask, phase), m_stackId(stackId), m_onDone(onDone)
{
  CDialogInterf* dialog = GetDialog();
  const CKelStack* stack = UpgradeLdrStack(phase, m_stackId);
  const CKelUnit* leader = UpgradeLdrLeader(phase, stack);
  if (CPictureInterf* face =
          SetControlImage(dialog, "IMG_LEADER", UpgradeLdrFace(phase, leader), NewEraser()))
    face->SetRClickHandler(
        new CPictureRClickHandlerTempl<CUpgradeLdrInterf>(this, &CUpgradeLdrInterf::OnLeaderRightClick),
        "IMG_LEADER");
  ky_string instruct(InterfText(CKelmoraID("X005TA0476")));
  // Without a leader or a name the placeholder is replaced by nothing rather than left in the
  // text.
  ReplacePlaceholder(instruct, "%NAME%",
                     leader != nullptr && leader->GetName() != nullptr ? leader->GetName() : "");
  SetControlText(dialog, "TXT_INSTRUCT", instruct.c_str(), NewEraser());
  SetControlText(dialog, "TXT_INFO", "", NewEraser());
  // The choices are filled before the list is bound, as its text handler reads its rows from them.
  BuildChoices();
  if (CButtonInterf* ok = BindButton(
          dialog, "BTN_OK", kUpgradeLdrDialog,
          new CButtonIntHandlerTempl<CUpgradeLdrInterf>(this, &CUpgradeLdrInterf::ConfirmChoice), kEnterKey))
    ok->SetEraseBgHandler(NewEraser());
  if (CTextListBox* list = BindTextListBox(
          dialog, "TLBOX_BONUS_LIST", kUpgradeLdrDialog,
          new CTLBoxGetTextHandlerTempl<CUpgradeLdrInterf>(this, &CUpgradeLdrInterf::GetChoiceText)))
  {
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CUpgradeLdrInterf>(this, &CUpgradeLdrInterf::ShowChoiceInfo));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CUpgradeLdrInterf>(this, &CUpgradeLdrInterf::OnDoubleClick));
    list->SetEraseBgHandler(NewEraser());
  }
  // Comes after both BuildChoices and the binding, because it needs the number of choices and the
  // list itself.
  ShowChoices();
  PlayPopupSound(SoundEffect::kBookPopup);
}

CUpgradeLdrInterf::~CUpgradeLdrInterf() = default;

CEraseBgHandler* CUpgradeLdrInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

CTextListBox* CUpgradeLdrInterf::GetList() const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CTextListBox>(dialog, "TLBOX_BONUS_LIST");
}

void CUpgradeLdrInterf::BuildChoices()
{
  // Cleared before the checks, so that an early return leaves no offers rather than old ones.
  m_choices.clear();
  const CKelStack* stack = UpgradeLdrStack(GetPhase(), m_stackId);
  if (stack == nullptr || stack->GetLeaderId() == nullptr || stack->GetOwnerId() == nullptr)
    return;
  GetOfferedLeaderUpgrades(&m_choices, *stack->GetLeaderId(), *stack->GetOwnerId(),
                           GetPhase()->GetObjectMap());
}

// The list opens on its first row, whose description shows at once.
void CUpgradeLdrInterf::ShowChoices()
{
  CTextListBox* list = GetList();
  if (list == nullptr)
    return;
  list->SetItemCount(static_cast<int>(m_choices.size()));
  if (!m_choices.empty())
    list->SetSelectedIndex(0);
  // With no choices row 0 is out of range and its description is empty, which wipes the text of an
  // earlier choice.
  SetControlText(GetDialog(), "TXT_INFO", GetChoiceDescription(0).c_str(), nullptr);
  list->Invalidate();
}

std::string CUpgradeLdrInterf::GetChoiceName(int row) const
{
  // With 3 choices rows 0 to 2 pass, while -1 and 3 give an empty name.
  if (row < 0 || row >= static_cast<int>(m_choices.size()))
    return {};
  const CLordLeaderUpg::Entry* entry = UpgradeLdrEntry(GetPhase(), UpgradeLdrStack(GetPhase(), m_stackId),
                                                       m_choices[static_cast<std::size_t>(row)]);
  return entry != nullptr ? UpgradeLdrText(entry->name.GetText()) : std::string();
}

std::string CUpgradeLdrInterf::GetChoiceDescription(int row) const
{
  if (row < 0 || row >= static_cast<int>(m_choices.size()))
    return {};
  const CLordLeaderUpg::Entry* entry = UpgradeLdrEntry(GetPhase(), UpgradeLdrStack(GetPhase(), m_stackId),
                                                       m_choices[static_cast<std::size_t>(row)]);
  return entry != nullptr ? UpgradeLdrText(entry->description.GetText()) : std::string();
}

void CUpgradeLdrInterf::GetChoiceText(std::string& text, CTLBoxDisplayParm& parameters, bool, int index)
{
  // A row out of range leaves the text and colours as the list passed them in.
  if (index < 0 || index >= static_cast<int>(m_choices.size()))
    return;
  text = GetChoiceName(index);
  parameters.textColour = kUpgradeLdrTextColour;
  parameters.backgroundColour = kUpgradeLdrRowColour;
}

bool CUpgradeLdrInterf::ShowChoiceInfo(int index, bool, POINT*)
{
  // An index outside the choices leaves the description shown before.
  if (index >= 0 && index < static_cast<int>(m_choices.size()))
  {
    if (CTextBoxInterf* info =
            SetControlText(GetDialog(), "TXT_INFO", GetChoiceDescription(index).c_str(), nullptr))
      info->Invalidate();
  }
  return true;
}

void CUpgradeLdrInterf::OnDoubleClick(int)
{
  // The row argument is not used: ConfirmChoice reads the list's own selection, so the clicked row
  // must be selected by then.
  ConfirmChoice();
}

void CUpgradeLdrInterf::ConfirmChoice()
{
  if (m_confirmed)
    return;
  // Set before anything is sent, so that neither a second press nor a change to the stack during
  // the sending can send again or rebuild the list.
  m_confirmed = true;
  CTextListBox* list = GetList();
  // Without a list the row is -1 and fails the test below: nothing is sent, yet the popup still
  // moves on.
  const int row = list != nullptr ? list->GetSelectedIndex() : -1;
  if (row >= 0 && row < static_cast<int>(m_choices.size()))
  {
    if (auto* game = dynamic_cast<CPhaseGame*>(GetPhase()))
      game->StackUpgLeader(m_stackId, m_choices[static_cast<std::size_t>(row)]);
  }
  // Given up first: the task replaces this popup from it.
  std::unique_ptr<CButtonIntHandler> done = std::move(m_onDone);
  // Held in a local, the handler outlives its own OnClick even if this popup is destroyed during
  // it; no member may be touched after that call.
  if (done)
    done->OnClick();
  else
    Close();
}

void CUpgradeLdrInterf::OnLeaderRightClick(std::uint32_t message, const char*)
{
  // Acts on the press alone, so the release that follows does not open the page again.
  if (message != WM_RBUTTONDOWN)
    return;
  const CKelUnit* leader = UpgradeLdrLeader(GetPhase(), UpgradeLdrStack(GetPhase(), m_stackId));
  if (leader == nullptr)
    return;
  if (auto* game = dynamic_cast<CPhaseGame*>(GetPhase()))
    game->ShowEncyclopedia(*leader->GetId(), 0);
}

void CUpgradeLdrInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  // Once a choice is confirmed the list stays as it is, even if the upgrade changes this very
  // stack.
  if (id == nullptr || !(*id == m_stackId) || m_confirmed)
    return;
  // The rebuild puts the selection back on the first row, whichever row the player had chosen.
  BuildChoices();
  ShowChoices();
}
