/*
 * Builds the diplomacy screen and keeps it in step with the scenario. The constructor creates the
 * controls in a fixed order and then selects slot 0. Selecting a player renews the minimap marks,
 * the texts and, through UpdateRelations, the gauges, lamps and buttons. The button handlers test
 * their conditions and set a task that shows a popup, a question or a refusal. A slot number means
 * the same player in the player list, portraits, names and relations, and relations start at slot
 * 1.
 */
#include "Popups/Diplomacy/View/CDiplomacyInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CScrollTextInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Diplomacy/Rules/DiploRelations.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Rules/GoldAmounts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Diplomacy/Tasks/CTaskTradePrice.h"
#include "Popups/Diplomacy/Trade/CGiveResInterf.h"
#include "Popups/Diplomacy/Trade/CTradeItemInterf.h"
#include "Popups/Diplomacy/Trade/CTradeSpellInterf.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/SpellChoices.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"

#include <set>
#include <string>

namespace
{
// Each tick flips the marks once, so a full cycle of shown and hidden takes two intervals.
constexpr std::uint32_t kDiploBlinkInterval = 200;
constexpr std::uint32_t kDiploFrameColour = 0x00E1E1;
// ShowRelation uses the relation itself as the gauge position, without scaling; 101 positions
// cover 0 to 100.
constexpr int kDiploGaugePositions = 101;
constexpr std::int32_t kDiploMsgOneButton = 0;
constexpr std::int32_t kDiploMsgYesNo = 1;
constexpr std::int32_t kDiploMsgWaiting = 2;

// Selects the player of one portrait.
class CDiploPortraitHandler : public CButtonIntHandler
{
public:
  // The handler stores the slot and not the player's id, so a click passes through the range check
  // in SelectPlayer.
  CDiploPortraitHandler(CDiplomacyInterf* screen, std::size_t slot) : m_screen(screen), m_slot(slot) {}
  void OnClick() override { m_screen->SelectPlayer(m_slot); }

private:
  CDiplomacyInterf* m_screen;
  std::size_t m_slot;
};
}

CDiplomacyInterf::CDiplomacyInterf(CPhaseGame& phase) : CMainView(phase, "DLG_DIPLOMACY")
{
  if (phase.GetPlayerId() != nullptr)
    m_local = *phase.GetPlayerId();
  // Without a shell m_timer stays 0, which the destructor reads as no timer to remove.
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    m_timer = shell->AddTimer(new CTimerHandlerTempl<CDiplomacyInterf>(this, &CDiplomacyInterf::OnBlinkTimer),
                              kDiploBlinkInterval);
  // The order matters: the portraits and relation controls are placed or looked up in the info
  // dialog, and both steps compare their slots with the number of players. SelectPlayer comes
  // after them because it fills the controls they have prepared.
  BuildInfoDialog();
  m_players = DiploPlayerOrder(phase.GetObjectMap(), m_local);
  BuildPortraits();
  CollectRelationControls();
  BindButtons();
  SelectPlayer(0);
  PlayPopupSound(SoundEffect::kOpenBook);
}

CDiplomacyInterf::~CDiplomacyInterf()
{
  // The timer's handler points to this screen, so it must not fire once the screen is gone.
  if (m_timer != 0)
    if (const SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_timer);
  // The last tick may have left the cities hidden, so they are shown again before the screen goes.
  SetMarks(true);
  PlayPopupSound(SoundEffect::kCloseBook);
}

void CDiplomacyInterf::EraseInfoBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_info);
}

// Places the info dialog at the top left of the iso area and gives its controls the eraser that
// repaints the dialog's background. The IMG_RACE pictures only lend their rectangles, which later
// hold the portrait buttons, the selection frame and the right-click areas.
void CDiplomacyInterf::BuildInfoDialog()
{
  CDialogInterf* iso = GetIsoDialog();
  if (iso == nullptr)
    return;
  const RECT& area = GetIsoArea();
  m_info = CreateDialogInterf(iso, "DLG_ISO_DIPLO", false, POINT{area.left, area.top}, SIZE{0, 0});
  if (m_info == nullptr)
    return;
  // The lambda makes a new handler at each call, so no two controls share one.
  const auto eraser = [this]
  { return new CEraseBgHandlerTempl<CDiplomacyInterf>(this, &CDiplomacyInterf::EraseInfoBackground); };
  m_infoText = ReplaceByScrollText(m_info, "TXT_INFO", "BTN_INFO_UP", "BTN_INFO_DOWN", "", eraser());
  for (std::size_t n = 0; n < kSlots; ++n)
  {
    const std::string name = "IMG_RACE" + std::to_string(n + 1);
    if (CInterface* slot = m_info->FindControl(name.c_str()))
    {
      // The rectangle must be read before the control that holds it is deleted.
      m_raceSlots[n] = slot->GetRect();
      m_info->DeleteControl(name.c_str());
    }
  }
  for (std::size_t n = 1; n <= kSlots; ++n)
  {
    const std::string number = std::to_string(n);
    for (const std::string& name : {"TXT_RACE" + number, "IMG_TENDENCY" + number + "_L",
                                    "IMG_TENDENCY" + number + "_R", "IMG_TENDENCYA" + number})
    {
      // The names cover both text boxes and pictures, so the type decides how the eraser is set. A
      // name that matches neither type is skipped.
      if (FindControlAs<CTextBoxInterf>(m_info, name) != nullptr)
        SetControlText(m_info, name.c_str(), "", eraser());
      else if (FindControlAs<CPictureInterf>(m_info, name) != nullptr)
        SetControlEraser(m_info, name.c_str(), eraser());
    }
  }
  SetControlEraser(m_info, "IMG_LORD_FACE", eraser());
  SetControlText(m_info, "TXT_LABEL1", "", eraser());
  SetControlText(m_info, "TXT_LABEL2", "", eraser());
}

void CDiplomacyInterf::BuildPortraits()
{
  if (m_info == nullptr)
    return;
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  // Both limits are needed: the first keeps to existing players, the second to the rectangles that
  // were collected.
  for (std::size_t n = 0; n < m_players.size() && n < kSlots; ++n)
  {
    // Called once for each of the button's four pictures, so the portrait looks the same in all of
    // them.
    const auto portrait = [&] { return DiploLordPortrait(map, m_players[n], false); };
    auto* button = new CPictureButton(m_info, m_raceSlots[n], 0, new CDiploPortraitHandler(this, n),
                                      portrait(), portrait(), portrait(), portrait());
    m_info->AddChild(button);
  }
}

void CDiplomacyInterf::CollectRelationControls()
{
  // The names count from 1 while the slots count from 0, but the relation controls below use the
  // slot number itself. Slot 1 therefore has its name in TXT_RACE2 and its gauge in SCRL_TEND_1.
  for (std::size_t n = 0; n < kSlots; ++n)
    m_names[n] = FindControlAs<CTextBoxInterf>(m_info, "TXT_RACE" + std::to_string(n + 1));
  for (std::size_t n = 1; n < kSlots; ++n)
  {
    const std::string number = std::to_string(n);
    RelationSlot& slot = m_relationSlots[n];
    slot.war = FindControlAs<CPictureInterf>(m_info, "IMG_TENDENCY" + number + "_L");
    slot.peace = FindControlAs<CPictureInterf>(m_info, "IMG_TENDENCY" + number + "_R");
    slot.arrow = FindControlAs<CPictureInterf>(m_info, "IMG_TENDENCYA" + number);
    slot.gauge = FindControlAs<CScrollBarInterf>(m_info, "SCRL_TEND_" + number);
    if (slot.gauge == nullptr)
      continue;
    if (n < m_players.size())
    {
      slot.gauge->SetCount(kDiploGaugePositions);
      // The gauge only displays the relation; disabling it keeps the player from moving it.
      slot.gauge->SetState(IS_DISABLED);
    }
    else if (n >= 2)
    {
      // With two players SCRL_TEND_2 and SCRL_TEND_3 are deleted, while the gauge of slot 1 is
      // kept in any case. The pointer is cleared because ShowRelation writes to every gauge that
      // is not null.
      m_info->DeleteControl(("SCRL_TEND_" + number).c_str());
      slot.gauge = nullptr;
    }
  }
}

void CDiplomacyInterf::BindButtons()
{
  if (CDialogInterf* panel = GetPanelDialog())
    panel->DeleteControl("BTN_REPORT");
  if (CDialogInterf* iso = GetIsoDialog())
    iso->DeleteControl("BTN_OPTIONS");
  CDialogInterf* dialog = GetScreenDialog();
  // Ties a button of the screen dialog to a method of this class. Of the buttons below only Back
  // is given a key, Escape.
  const auto bind = [&](const char* name, void (CDiplomacyInterf::*method)(), std::int32_t key)
  {
    BindButton(dialog, name, "DLG_DIPLOMACY", new CButtonIntHandlerTempl<CDiplomacyInterf>(this, method),
               key);
  };
  bind("BTN_TRADE_ITEM", &CDiplomacyInterf::OnTradeItem, 0);
  bind("BTN_TRADE_SPELL", &CDiplomacyInterf::OnTradeSpell, 0);
  bind("BTN_GIVE_RESS", &CDiplomacyInterf::OnGiveResources, 0);
  bind("BTN_PROPOSE_ALLIANCE", &CDiplomacyInterf::OnProposeAlliance, 0);
  bind("BTN_BREAK_ALLIANCE", &CDiplomacyInterf::OnBreakAlliance, 0);
  bind("BTN_BACK", &CDiplomacyInterf::OnBack, kEscapeKey);
}

void CDiplomacyInterf::SelectPlayer(std::size_t slot)
{
  // This also covers the constructor's call with slot 0 when the player list is empty.
  if (slot >= m_players.size())
    return;
  m_selectedSlot = slot;
  m_selected = m_players[slot];
  // This still works on the previous player's cities. They must be shown before CollectMarks
  // replaces the list, or cities hidden by the last tick would stay hidden, since the timer would
  // no longer reach them.
  SetMarks(true);
  CollectMarks();
  ShowSelectedPlayer();
}

void CDiplomacyInterf::CollectMarks()
{
  // Cleared before the list is looked up, so a missing list leaves no marks of the previous
  // player.
  m_marks.clear();
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CFortificationList* list = GetFortificationList(map);
  if (list == nullptr)
    return;
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const CFortification* city = FindFortification(id, list, map);
    if (city != nullptr && CKelmoraID::Equal(city->GetOwnerId(), &m_selected))
      m_marks.push_back(id);
  }
}

// Shows or hides the marked cities on the minimap. The marks are ids and are looked up on each
// call, so a city that can no longer be found is passed over.
void CDiplomacyInterf::SetMarks(bool shown)
{
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  if (!minimap || m_marks.empty())
    return;
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CFortificationList* list = GetFortificationList(map);
  for (const CKelmoraID& id : m_marks)
    if (const CFortification* city = FindFortification(id, list, map))
      minimap->UpdateFortification(*city, &m_local, map, shown);
  // The views are redrawn once, after all the cities have been updated.
  minimap->RedrawViews();
}

void CDiplomacyInterf::OnBlinkTimer()
{
  m_blink = !m_blink;
  SetMarks(m_blink);
}

void CDiplomacyInterf::ShowSelectedPlayer()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const auto eraser = [this]
  { return new CEraseBgHandlerTempl<CDiplomacyInterf>(this, &CDiplomacyInterf::EraseInfoBackground); };
  SetDiploPicture(m_info, "IMG_LORD_FACE", DiploLordPortrait(map, m_selected, true), 0, eraser(), nullptr);
  // The local player gets a label of their own, without a lord's name.
  if (m_selected == m_local)
    SetControlText(m_info, "TXT_LABEL1", ViewText("X005TA0325").c_str(), eraser());
  else
  {
    SetControlText(m_info, "TXT_LABEL1",
                   ViewText("X005TA0324", {{"%LORDNAME%", DiploPlayerName(map, m_selected)}}).c_str(),
                   eraser());
    SetControlText(m_info, "TXT_LABEL2", "", eraser());
  }
  BuildInfoText();
  // Slots beyond the player list get an empty name.
  for (std::size_t n = 0; n < kSlots; ++n)
    if (m_names[n] != nullptr)
      m_names[n]->SetText(n < m_players.size() ? DiploPlayerName(map, m_players[n]).c_str() : "");
  UpdateRelations();
  Invalidate();
}

void CDiplomacyInterf::BuildInfoText()
{
  if (m_infoText == nullptr)
    return;
  m_infoText->SetText(DiploInfoText(GetPhase().GetObjectMap(), m_players, m_selectedSlot).c_str());
  m_infoText->Invalidate();
}

// DiploButtonsFor decides from three facts: whether the selected player is the local one, whether
// the two are allied and whether they are at peace. The result is then applied to the five action
// buttons; Back is left alone.
void CDiplomacyInterf::UpdateButtons()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const DiploButtons buttons = DiploButtonsFor(m_selected == m_local, DiploAllied(map, m_local, m_selected),
                                               DiploAtPeace(map, m_local, m_selected));
  const std::pair<const char*, bool> states[] = {
      {"BTN_TRADE_ITEM", buttons.tradeItem},         {"BTN_TRADE_SPELL", buttons.tradeSpell},
      {"BTN_GIVE_RESS", buttons.giveResources},      {"BTN_PROPOSE_ALLIANCE", buttons.proposeAlliance},
      {"BTN_BREAK_ALLIANCE", buttons.breakAlliance},
  };
  for (const auto& [name, enabled] : states)
  {
    auto* button = FindControlAs<CButtonInterf>(GetScreenDialog(), name);
    if (button == nullptr)
      continue;
    const InterfaceState wanted = enabled ? IS_NORMAL : IS_DISABLED;
    // Only the change between disabled and enabled counts. A button that is enabled but in some
    // state other than normal keeps that state, and nothing is redrawn without need.
    if ((button->GetState() == IS_DISABLED) != (wanted == IS_DISABLED))
    {
      button->SetState(wanted);
      button->Invalidate();
    }
  }
}

// Reads the relation and its trend for each other player from the map, shows them, and then renews
// the buttons. Handlers call it after an action, and OnObjectChanged calls it when the diplomacy
// object changes.
void CDiplomacyInterf::UpdateRelations()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  m_relations[0] = 0;
  for (std::size_t n = 1; n < m_players.size() && n < kSlots; ++n)
  {
    // The value must be stored before ShowRelation runs, because the gauges are set from
    // m_relations and not from the argument.
    m_relations[n] = DiploRelation(map, m_players[n], m_local);
    ShowRelation(n, m_relations[n], DiploTrend(map, m_players[n], m_local));
  }
  // A gift or a trade may have brought peace, or ended it.
  UpdateButtons();
  Invalidate();
}

void CDiplomacyInterf::ShowRelation(std::size_t slot, int relation, int trend)
{
  const RelationLamps lamps = RelationLampsFor(relation, trend);
  const RelationSlot& controls = m_relationSlots[slot];
  if (controls.war != nullptr)
    controls.war->SetImage(GetInterfImage(lamps.war));
  if (controls.peace != nullptr)
    controls.peace->SetImage(GetInterfImage(lamps.peace));
  if (controls.arrow != nullptr)
    controls.arrow->SetImage(GetInterfImage(lamps.trend));
  // Sets the gauges of all slots, not just the given one. While UpdateRelations is still looping,
  // later slots show their previous value; the last pass brings them all up to date.
  m_relations[0] = 0;
  for (std::size_t n = 1; n < kSlots; ++n)
    if (m_relationSlots[n].gauge != nullptr)
      m_relationSlots[n].gauge->SetPosition(m_relations[n]);
}

bool CDiplomacyInterf::AtPeaceWithSelected() const
{
  return DiploAtPeace(GetPhase().GetObjectMap(), m_local, m_selected);
}

void CDiplomacyInterf::SetTask(ITask* task)
{
  if (task != nullptr)
    GetTaskManager()->SetTask(task);
}

void CDiplomacyInterf::ShowRefusal(const char* textId, const char* reasonId)
{
  // With a reason its text fills %WHAT%; without one the message stands alone.
  const std::string text =
      reasonId != nullptr ? ViewText(textId, {{"%WHAT%", ViewText(reasonId)}}) : ViewText(textId);
  SetTask(new CTaskMsgBox(GetTaskManager(), text.c_str(), kDiploMsgOneButton, nullptr, nullptr, false));
}

void CDiplomacyInterf::OnTradeItem()
{
  // Shows the cities as the popup opens. As the flag is now false, the next tick turns it true and
  // shows them again, and only the tick after that hides them.
  m_blink = false;
  SetMarks(true);
  if (AtPeaceWithSelected())
    SetTask(new CTaskOpenInterfParam<CTradeItemInterf>(GetTaskManager(), &GetPhase(), m_selected, this));
  else
    ShowRefusal("X005TA0597", "X005TA0598");
  UpdateRelations();
}

void CDiplomacyInterf::OnTradeSpell()
{
  if (!AtPeaceWithSelected())
  {
    ShowRefusal("X005TA0597", "X005TA0599");
    return;
  }
  std::set<CKelmoraID> spells;
  // Refuses before the book opens when there is nothing to pass on. The book itself checks the
  // chosen spell again.
  if (!GetTransferableSpells(GetPhase().GetObjectMap(), m_local, nullptr, &spells))
  {
    ShowRefusal("X005TA0505", nullptr);
    return;
  }
  // The book receives this screen so that it can call OpenPriceScreen once a spell is chosen.
  SetTask(new CTaskOpenInterfParam<CTradeSpellInterf>(GetTaskManager(), &GetPhase(), m_selected, this));
  Invalidate();
}

void CDiplomacyInterf::OnGiveResources()
{
  const CGlobalVariables* vars = LoadedTable(&CGlobalData::GetGlobalVariables);
  const int gold = PlayerGold(FindObjectAs<CKelPlayer>(GetPhase().GetObjectMap(), &m_local));
  // An amount equal to the limit is enough: with a limit of 100, 99 gold is refused and 100 opens
  // the popup. If the table is not loaded the limit is not applied. Unlike trades and alliances, a
  // gift is not tested for peace here.
  if (vars != nullptr && gold < vars->GetDiplomacyGold())
    ShowRefusal("X005TA0317", nullptr);
  else
    SetTask(new CTaskOpenInterfParam<CGiveResInterf>(GetTaskManager(), &GetPhase(), m_selected));
  UpdateRelations();
}

void CDiplomacyInterf::OnProposeAlliance()
{
  if (!AtPeaceWithSelected())
  {
    ShowRefusal("X005TA0597", "X005TA0600");
    return;
  }
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const std::string race = DiploRaceName(map, m_selected);
  const std::string text = ViewText(
      "X005TA0462", {{"%NAME%", DiploPlayerName(map, m_selected)}, {"%RACE%", race}, {"%RACE%", race}});
  // Nothing is proposed yet; OnProposeAllianceAnswer does that after a yes.
  SetTask(new CTaskMsgBox(
      GetTaskManager(), text.c_str(), kDiploMsgYesNo,
      new CKelMsgBoxButtonHandlerTempl<CDiplomacyInterf>(this, &CDiplomacyInterf::OnProposeAllianceAnswer),
      nullptr, false));
}

void CDiplomacyInterf::OnProposeAllianceAnswer(CKelmoraMsgBox*, bool yes)
{
  if (!yes)
    return;
  GetPhase().ProposeAlliance(m_selected);
  UpdateRelations();
  // Waits, without a button, until the answer's task takes its place.
  const std::string wait =
      ViewText(TextId::kPlayerLine, {{"%PLAYER%", DiploPlayerName(GetPhase().GetObjectMap(), m_selected)}});
  SetTask(new CTaskMsgBox(GetTaskManager(), wait.c_str(), kDiploMsgWaiting, nullptr, nullptr, false));
}

// Only asks for confirmation; the alliance ends in OnBreakAllianceAnswer, and a no leaves
// everything as it was.
void CDiplomacyInterf::OnBreakAlliance()
{
  const std::string text =
      ViewText("X005TA0319", {{"%PLAYER%", DiploPlayerName(GetPhase().GetObjectMap(), m_selected)}});
  SetTask(new CTaskMsgBox(
      GetTaskManager(), text.c_str(), kDiploMsgYesNo,
      new CKelMsgBoxButtonHandlerTempl<CDiplomacyInterf>(this, &CDiplomacyInterf::OnBreakAllianceAnswer),
      nullptr, false));
}

void CDiplomacyInterf::OnBreakAllianceAnswer(CKelmoraMsgBox*, bool yes)
{
  if (!yes)
    return;
  GetPhase().BreakAlliance(m_selected);
  PlayPopupSound(SoundEffect::kBrokenAlliance);
  UpdateRelations();
}

void CDiplomacyInterf::OnBack()
{
  GetPhase().ShowStrategic();
}

// Adds what the trade screens do not pass: the local player as the one who offers and the selected
// player as the receiver. The task on show at the time of the call is the one replaced.
void CDiplomacyInterf::OpenPriceScreen(const std::string& question, const CKelmoraID& thing,
                                       const CKelmoraID& holder)
{
  // The trade screen asks from its own button: its task goes after this pass.
  ReplacePopupTask(GetTaskManager()->PeekTask(), new CTaskTradePrice(GetTaskManager(), &GetPhase(), question,
                                                                     m_local, m_selected, thing, holder));
}

void CDiplomacyInterf::Draw(IDisplay* display)
{
  CMainView::Draw(display);
  // The slot check also keeps the rectangle lookup below from running when there are no players.
  if (m_info == nullptr || m_selectedSlot >= m_players.size())
    return;
  // Drawn after the base view so that the frame lies on top of the portrait.
  DrawFrameAround(display, m_raceSlots[m_selectedSlot], kDiploFrameColour);
}

// A right click on the large face or on a portrait opens the encyclopedia for that player. The
// message goes on to the base class in either case.
int CDiplomacyInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_RBUTTONDOWN && m_info != nullptr)
  {
    // The right and bottom edges do not belong to the rectangle: from left 10 to right 60, the
    // points 10 to 59 count.
    const auto contains = [&](const RECT& r)
    { return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom; };
    const CKelmoraID* subject = nullptr;
    if (CInterface* face = m_info->FindControl("IMG_LORD_FACE"); face != nullptr && contains(face->GetRect()))
      subject = &m_selected;
    // The loop does not start if the large face was already hit, and it ends at the first matching
    // portrait.
    for (std::size_t n = 0; subject == nullptr && n < m_players.size(); ++n)
      if (contains(m_raceSlots[n]))
        subject = &m_players[n];
    if (subject != nullptr)
      GetPhase().ShowEncyclopedia(*subject, 0);
  }
  return CMainView::OnMouseButton(message, point);
}

// The screen does nothing on activation and does not call the base class.
void CDiplomacyInterf::OnActivate(bool, bool) {}

void CDiplomacyInterf::OnObjectChanged(IKelScenarioObject* object)
{
  CMainView::OnObjectChanged(object);
  // Other objects cannot change what is shown here through this call; only the diplomacy object
  // renews the relations and the text.
  if (object == nullptr || object->GetId() == nullptr || object->GetId()->GetType() != CKelDiplomacy::kIdType)
    return;
  UpdateRelations();
  BuildInfoText();
}
