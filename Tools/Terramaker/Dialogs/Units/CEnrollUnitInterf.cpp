/*
 * Lets the editor's user pick one unit type from a list supplied by the opener, narrowed by race
 * and ordered by needed experience or by name. SelectRace copies the matching types from m_offered
 * into m_shown, Sort orders them and RefreshList tells the list box how many there are. The list's
 * line numbers are indexes into m_shown, so the item count must follow when that vector changes.
 * The chosen race and order live in statics shared by the dialogs of this class, so the next one
 * starts with them. Closing goes through the handler, which receives the answer and the dialog to
 * read the choice from.
 */
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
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
#include "Popups/Screens/PopupControls.h"
#include "Server/Rules/UnitLookups.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterfHandler.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace terramaker
{
namespace
{
constexpr const char* kEnrollDlg = "DLG_ENROLL_UNITS";
constexpr int kEnrollTextLeft = 122;

std::string EnrollText(const char* textId)
{
  return InterfText(CKelmoraID(textId));
}

// Fills a small text of its own, which RowText then inserts into the row text as one piece. An
// optional part can so vanish together with its wording when there is nothing to show.
std::string EnrollFill(const char* textId, const char* placeholder, const std::string& value)
{
  ky_string text(EnrollText(textId).c_str());
  ReplacePlaceholder(text, placeholder, value.c_str());
  return text.c_str();
}

// Turns an unknown type or a null name into an empty string, because EnrollByName passes the
// result straight to strcasecmp, which must not get null.
const char* EnrollTypeName(const CKelmoraID& type)
{
  const IUsSoldier* soldier = FindSoldierType(type);
  return soldier && soldier->GetName() ? soldier->GetName() : "";
}

int EnrollLevel(const CKelmoraID& type)
{
  const IUsSoldier* soldier = FindSoldierType(type);
  return soldier ? soldier->GetLevel() : 0;
}

int EnrollXpNext(const CKelmoraID& type)
{
  const IUsSoldier* soldier = FindSoldierType(type);
  return soldier ? soldier->GetXpNext() : 0;
}

// Orders by name without regard to case, then by level. "Archer" of level 2 comes before "archer"
// of level 3, since strcasecmp returns 0 and the levels decide. Equal names and levels compare
// false both ways, as the sort requires.
bool EnrollByName(const CKelmoraID& a, const CKelmoraID& b)
{
  const int order = strcasecmp(EnrollTypeName(a), EnrollTypeName(b));
  return order != 0 ? order < 0 : EnrollLevel(a) < EnrollLevel(b);
}
}

// Returns a reference to a function static, so a write through it lasts beyond the dialog, until
// the program ends. The first dialog starts at 0, the human button.
int& CEnrollUnitInterf::ChosenRace()
{
  static int chosen = 0;
  return chosen;
}

// Shared like the race. Order 0 sorts by needed experience, 1 by name, and 1 is the initial value.
int& CEnrollUnitInterf::ChosenSort()
{
  static int chosen = 1;
  return chosen;
}

// The button numbers are positions in the race radio button, so the cases must stay in its order.
// A null category fails the four named cases. The last one asks for both category and race id to
// be missing, so a type that has a race outside the four matches no button and is not listed.
bool CEnrollUnitInterf::IsOfRaceButton(const CKelmoraID& unitType, int button)
{
  const LRaceCategory* race = SoldierRaceCategory(unitType);
  switch (button)
  {
  case 0:
    return race && *race == LRaceCategory::L_HUMAN;
  case 1:
    return race && *race == LRaceCategory::L_DWARF;
  case 2:
    return race && *race == LRaceCategory::L_UNDEAD;
  case 3:
    return race && *race == LRaceCategory::L_HERETIC;
  default:
    return race == nullptr && SoldierRaceId(unitType) == nullptr;
  }
}

// Takes ownership of the handler and copies the offered types, so the opener's vector need not
// outlive the call. The steps depend on each other: controls are bound first, then m_offered is
// sorted, then m_available is computed, and only then can SelectRace run, as it reads all of them.
CEnrollUnitInterf::CEnrollUnitInterf(IDialogHost* host, CEnrollUnitInterfHandler* handler, int, int sortOrder,
                                     const std::vector<CKelmoraID>& unitTypes)
    : CScenBaseInterf(kEnrollDlg, host), m_offered(unitTypes), m_handler(handler)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kEnrollDlg,
             new CButtonIntHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kEnrollDlg,
             new CButtonIntHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnCancel), kEscapeKey);
  m_races = BindRadioButton(dialog, "RAD_RACE", kEnrollDlg,
                            new CRButtonHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnRace));
  m_sorts = BindRadioButton(dialog, "RAD_SORTED", kEnrollDlg,
                            new CRButtonHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnSort));
  ShowCaptions(
      dialog, {{"TXT_CAP_RACE", "X120TA0062"}, {"TXT_CAP_SORTED", "X120TA0081"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  // The handlers are attached before SelectRace gives the list its first item count.
  if (CListBoxInterf* list = GetList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::DrawLine));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnRightClick));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnDoubleClick));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnSelect));
  }
  // Sorting by name here gives m_shown name order when SelectRace filters it, and the stable sort
  // by experience then keeps that order among equal values.
  std::stable_sort(m_offered.begin(), m_offered.end(), EnrollByName);
  // A race button counts as available when at least one offered type matches it. This is computed
  // once, as m_offered does not change afterwards.
  for (int button = 0; button < kRaceButtons; ++button)
    m_available[static_cast<std::size_t>(button)] =
        std::any_of(m_offered.begin(), m_offered.end(),
                    [button](const CKelmoraID& type) { return IsOfRaceButton(type, button); });
  // The remembered race may have no types in this offer, in which case SelectRace moves to one
  // that has.
  SelectRace(ChosenRace());
  if (m_sorts)
    m_sorts->SetSelected(sortOrder);
  // Called directly, so that the opener's order is applied and remembered even when the dialog has
  // no sort button.
  OnSort(sortOrder);
}

// Defined here and not in the header, because the unique_ptr to the handler needs the complete
// handler class to delete it.
CEnrollUnitInterf::~CEnrollUnitInterf() = default;

CListBoxInterf* CEnrollUnitInterf::GetList()
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CListBoxInterf>(dialog, "LBOX_UNITS");
}

const CKelmoraID* CEnrollUnitInterf::GetSelectedUnit()
{
  CListBoxInterf* list = GetList();
  return ShownUnit(list ? list->GetSelectedIndex() : -1);
}

// The pointer leads into m_shown, so it holds only until the next race change or sort. A line of
// -1, as GetSelectedUnit passes without a list, gives the first shown type, so OK still has a
// choice unless the list is empty.
const CKelmoraID* CEnrollUnitInterf::ShownUnit(int line) const
{
  if (line < 0 || line >= static_cast<int>(m_shown.size()))
    return m_shown.empty() ? nullptr : &m_shown.front();
  return &m_shown[static_cast<std::size_t>(line)];
}

// Without the control, the remembered race answers in its place.
int CEnrollUnitInterf::GetRaceButton() const
{
  return m_races ? m_races->GetSelected() : ChosenRace();
}

int CEnrollUnitInterf::GetSortButton() const
{
  return m_sorts ? m_sorts->GetSelected() : ChosenSort();
}

// Shows the requested race or, if it has no types, the nearest lower button that has, going round
// from 0 to 4. With types only for button 3, a request for 0 tries 0, then 4, then stops at 3.
void CEnrollUnitInterf::SelectRace(int button)
{
  // With no race available the search below would never end, so this case empties the list,
  // disables the buttons and leaves the remembered race as it was.
  if (std::none_of(m_available.begin(), m_available.end(), [](bool on) { return on; }))
  {
    m_shown.clear();
    if (m_races)
      for (int index = 0; index < kRaceButtons; ++index)
        if (CInterface* toggle = m_races->GetButton(index))
          toggle->SetState(IS_DISABLED);
    RefreshList();
    return;
  }
  // A number out of range becomes the last button, which keeps the index into m_available valid.
  int found = button < 0 || button >= kRaceButtons ? kRaceButtons - 1 : button;
  while (!m_available[static_cast<std::size_t>(found)])
    found = found == 0 ? kRaceButtons - 1 : found - 1;
  // The race actually found is remembered, not the one asked for.
  ChosenRace() = found;
  m_shown.clear();
  for (const CKelmoraID& type : m_offered)
    if (IsOfRaceButton(type, found))
      m_shown.push_back(type);
  Sort();
  if (m_races)
  {
    // Button states are set again on each change, and the selection is moved to the race found,
    // which may differ from the one requested.
    for (int index = 0; index < kRaceButtons; ++index)
      if (CInterface* toggle = m_races->GetButton(index))
        toggle->SetState(m_available[static_cast<std::size_t>(index)] ? IS_NORMAL : IS_DISABLED);
    m_races->SetSelected(found);
    m_races->Invalidate();
  }
  RefreshList();
}

// Ignores a button without types. Passing it on would make SelectRace jump to another race.
void CEnrollUnitInterf::OnRace(int button)
{
  if (button >= 0 && button < kRaceButtons && m_available[static_cast<std::size_t>(button)])
    SelectRace(button);
}

// Other values than 0 and 1 leave the remembered order in force, but the list is still sorted and
// refreshed.
void CEnrollUnitInterf::OnSort(int button)
{
  if (button == 0 || button == 1)
    ChosenSort() = button;
  Sort();
  RefreshList();
}

// Both sorts are stable. With needed experience A 80, B 50 and C 80 in name order, the result by
// experience is B, A, C.
void CEnrollUnitInterf::Sort()
{
  if (ChosenSort() == 0)
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [](const CKelmoraID& a, const CKelmoraID& b)
                     { return EnrollXpNext(a) < EnrollXpNext(b); });
  else if (ChosenSort() == 1)
    std::stable_sort(m_shown.begin(), m_shown.end(), EnrollByName);
}

// Goes back to the first line after a race or order change, as the old line number would now mean
// another type.
void CEnrollUnitInterf::RefreshList()
{
  if (CListBoxInterf* list = GetList())
  {
    list->SetItemCount(static_cast<int>(m_shown.size()));
    list->SetSelectedIndex(m_shown.empty() ? -1 : 0);
    list->Invalidate();
  }
  OnSelect(0, true, nullptr);
}

// The opener may remove the dialog during this call, so no member may be used after it.
void CEnrollUnitInterf::OnOk()
{
  if (m_handler)
    m_handler->OnClose(true, this);
}

void CEnrollUnitInterf::OnCancel()
{
  if (m_handler)
    m_handler->OnClose(false, this);
}

// Confirms like OK. The opener reads the list's selection, so the line passed here is not needed.
void CEnrollUnitInterf::OnDoubleClick(int)
{
  OnOk();
}

bool CEnrollUnitInterf::OnSelect(int line, bool, POINT*)
{
  // The list takes the line as its selection once this accepts it.
  const CKelmoraID* type = ShownUnit(line);
  // Works from the line passed in, as GetSelectedUnit would still give the previous selection
  // here.
  SetControlText(GetDialog(), "TXT_TEXT", type ? AttackText(*type).c_str() : "",
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  return true;
}

// Unlike ShownUnit, this refuses a line outside the list, so a click below the last row opens no
// page.
void CEnrollUnitInterf::OnRightClick(unsigned message, int line, const POINT&)
{
  if (message != WM_RBUTTONDOWN || line < 0 || line >= static_cast<int>(m_shown.size()) || !GetHost())
    return;
  GetHost()->ShowEncyclopedia(m_shown[static_cast<std::size_t>(line)], 0);
}

void CEnrollUnitInterf::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int line, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Erased before the line check, so that rows without a type are cleared too. A row at left 10
  // and top 40 passes the point (-10, -40).
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (line < 0 || line >= static_cast<int>(m_shown.size()))
    return;
  DrawUnitRow(display, m_shown[static_cast<std::size_t>(line)]);
  if (selected)
    DrawHighlightFrame(display);
}

void CEnrollUnitInterf::DrawUnitRow(IDisplay* display, const CKelmoraID& unitType)
{
  DrawUnitTypeFace(unitType, display);
  DrawSlotText(display, kEnrollTextLeft, RowText(unitType).c_str());
}

// Builds the row from an outer text whose optional parts are filled first and then inserted. A
// type without a race id gets no level part, and one that is not a stack leader gets no leadership
// part; the empty string removes the placeholder.
std::string CEnrollUnitInterf::RowText(const CKelmoraID& unitType)
{
  IUsUnit* unit = FindGameUnitType(unitType);
  const IUsSoldier* soldier = CastToSoldier(unit);
  if (soldier == nullptr)
    return "";
  ky_string text(EnrollText("X005TA0681").c_str());
  ReplacePlaceholder(text, "%NAME%", soldier->GetName());
  const std::string level = SoldierRaceId(unitType)
                                ? EnrollFill("X005TA0682", "%LEVEL%", std::to_string(soldier->GetLevel()))
                                : std::string();
  ReplacePlaceholder(text, "%LEVEL%", level.c_str());
  const IUsStackLeader* leader = CastToStackLeader(unit);
  // The number shown is one below the stored leadership: a leader with 4 is listed with 3.
  const std::string leads =
      leader ? EnrollFill("X005TA0683", "%LEADERSHIP%", std::to_string(leader->GetLeadership() - 1))
             : std::string();
  ReplacePlaceholder(text, "%LEADERSHIP%", leads.c_str());
  ReplacePlaceholderInt(text, "%XP%", soldier->GetXpNext());
  ReplacePlaceholderInt(text, "%HP%", soldier->GetHitPoints());
  return text.c_str();
}

// Describes the attack by its class. An unknown type or one without an attack gives an empty text,
// which clears the description.
std::string CEnrollUnitInterf::AttackText(const CKelmoraID& unitType)
{
  const IUsSoldier* soldier = FindSoldierType(unitType);
  const IAttack* attack = soldier ? soldier->GetAttack() : nullptr;
  if (attack == nullptr)
    return "";
  const LAttackClass* kind = attack->GetAttackClass();
  // Only these three classes show the attack's own power as the chance. Others, and an attack
  // without a class, show 100.
  const bool hits = kind && (*kind == LAttackClass::L_PARALYZE || *kind == LAttackClass::L_DAMAGE ||
                             *kind == LAttackClass::L_DRAIN);
  const bool boost = kind && *kind == LAttackClass::L_BOOST_DAMAGE;
  ky_string text(EnrollText("X005TA0684").c_str());
  ReplacePlaceholder(text, "%NAME%", soldier->GetName());
  ReplacePlaceholder(text, "%ATTACK%", attack->GetName());
  ReplacePlaceholderInt(text, "%CHANCE%", hits ? attack->GetPower().Get() : 100);
  const char* effect = kind && *kind == LAttackClass::L_HEAL ? TextId::kAttackHeals
                       : boost                               ? TextId::kAttackStrengthens
                                                             : TextId::kAttackDamages;
  ReplacePlaceholder(text, "%EFFECT%", EnrollText(effect).c_str());
  if (boost)
  {
    // This must come before %BOOST% is replaced, since the inserted text is what brings that
    // placeholder in.
    ReplacePlaceholder(text, "%DAMAGE%", EnrollText(TextId::kAttackBoost).c_str());
    const CGlobalVariables* variables =
        CGlobalData::Get() ? CGlobalData::Get()->GetGlobalVariables() : nullptr;
    // The percentage comes from the global variables by the attack's level, and 0 is shown if they
    // are not loaded or have no entry.
    const CPercent* percent = variables ? variables->GetBattleBoost(attack->GetLevel()) : nullptr;
    ReplacePlaceholderInt(text, "%BOOST%", percent ? percent->Get() : 0);
  }
  else
    ReplacePlaceholderInt(text, "%DAMAGE%", AttackAmountByClass(*attack));
  ReplacePlaceholderInt(text, "%INITIATIVE%", attack->GetInitiative());
  const LAttackReach* reach = attack->GetAttackReach();
  // A missing reach is described as distant, like the reaches other than adjacent.
  ReplacePlaceholder(
      text, "%REACH%",
      EnrollText(reach && *reach == LAttackReach::L_ADJACENT ? TextId::kReachAdjacent : TextId::kReachDistant)
          .c_str());
  return text.c_str();
}
}
