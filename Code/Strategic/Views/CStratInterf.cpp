/*
 * Runs the strategic map screen: the isometric map, the panel dialog, the selected stack or city
 * and the task that handles the player's clicks. Buttons start tasks or call the phase; what then
 * happens in the game comes back as commands, handled in OnCommandStartView and later in
 * OnCommandEndView. The two share a counted map lock, so a lock taken for a map command at its
 * start must be given back at its end. The selection is kept as an id and looked up again at use,
 * since the object may be gone. The panels replace one another in one screen dialog, so code that
 * fills the stack panel first checks what is up.
 */
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Texts/UnitTexts.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdCastSpellMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Palette/CPaletteCycling.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Views/CIsoInterface.h"
#include "IsoAnims/Factory/CCommandAnimations.h"
#include "Platform/Input/InputTimes.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/RodChecks.h"
#include "Server/Rules/SpellChecks.h"
#include "Sound/KelSound.h"
#include "Strategic/Chat/CIsoChatDisplay.h"
#include "Strategic/Drawing/LeaderFaces.h"
#include "Strategic/Tasks/CKelNullTask.h"
#include "Strategic/Tasks/CTaskCastWandScroll.h"
#include "Strategic/Tasks/CTaskDropRod.h"
#include "Strategic/Tasks/CTaskExchangeStack.h"
#include "Strategic/Tasks/CTaskPickupDrop.h"
#include "Strategic/Tasks/CTaskSelectCity.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Tasks/CTaskStrat.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/MapObjectInfo.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Views/AutoSaveName.h"
#include "Strategic/Views/SavedGameLine.h"
#include "Strategic/Views/SpellPanel.h"
#include "Strategic/Views/ViewTexts.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr std::int32_t kKeyTab = 9;
constexpr std::int32_t kStratKeyEsc = 27;
constexpr std::uint16_t kKeyQ = 81;
constexpr std::uint16_t kKeyF2 = 113;
// These names both create the dialogs and, through IsPanel, tell which of them is up at the
// moment.
constexpr const char* kStackPanel = "DLG_STRATEGIC";
constexpr const char* kSpellPanel = "DLG_STRAT_SPELL";
constexpr const char* kTurnPanel = "DLG_STRAT_WAIT";
constexpr const char* kQuickSave = "QuickSave";
// The inks of the movement line on the panel's dark leather: the box's own
// parchment colour while the stack may move, a bright red once it may not.
constexpr const char* kMovesLeftInk = "\\c224;208;160;";
constexpr const char* kNoMovesInk = "\\c230;096;072;";

// A living leader that may use wands and scrolls.
bool LeaderUsesWands(const CKelStack* stack, const IKelmoraObjectMap* map)
{
  // The leader id is tested before it is dereferenced below, so a stack without a leader simply
  // counts as unable to use wands.
  if (stack == nullptr || stack->GetLeaderId() == nullptr || !stack->IsLeaderAlive(map))
    return false;
  const CKelUnit* leader = FindCreatedUnit(map, *stack->GetLeaderId());
  const IUsStackLeader* kind = leader != nullptr ? CastToStackLeader(leader->GetUnitType()) : nullptr;
  return kind != nullptr && kind->HasLeaderAbility(&LLeaderAbility::L_WAND_SCROLL_USE);
}

// The last leader type of the race, in table order, that plants rods; the
// empty name when none does.
std::string StratRodLeaderName(const CKelmoraID* raceId)
{
  const CGlobalData* data = CGlobalData::Get();
  const TGlobalTable* types = data != nullptr ? data->GetUnitTypes() : nullptr;
  std::string name;
  if (types == nullptr || raceId == nullptr)
    return name;
  // The loop does not stop at a match: a later entry overwrites an earlier one, and a match
  // without a name sets the result back to empty.
  for (const auto& entry : *types)
  {
    auto* unit = dynamic_cast<IUsUnit*>(entry.second);
    const IUsSoldier* soldier = CastToSoldier(unit);
    const IUsStackLeader* leader = CastToStackLeader(unit);
    if (soldier != nullptr && leader != nullptr && CKelmoraID::Equal(soldier->GetRaceId(), raceId) &&
        leader->HasLeaderAbility(&LLeaderAbility::L_ROD))
      name = soldier->GetName() != nullptr ? soldier->GetName() : "";
  }
  return name;
}

// What the rod button says when the selected stack may not plant a rod.
std::string StratRodRefusal(int leaderCode, const CKelPlayer* player)
{
  // Code 0 means the leader may plant and does not come here, as OnDropRod asks only for other
  // codes. The default text is the one that names the leader type the race needs.
  switch (leaderCode)
  {
  case 10:
    return ViewText("X005TA0542");
  case 4:
    return ViewText("X005TA0543");
  case 2:
    return ViewText("X005TA0544");
  default:
    return ViewText("X005TA0506",
                    {{"%LEADER%", StratRodLeaderName(player != nullptr ? player->GetRaceId() : nullptr)}});
  }
}

// The comparison ignores case, and a missing dialog is no panel at all.
bool IsPanel(CDialogInterf* dialog, const char* name)
{
  return dialog != nullptr && strcasecmp(dialog->GetName(), name) == 0;
}

// Whether the point lies on the dialog's control of that name.
bool IsOnControl(CDialogInterf* dialog, const char* name, const POINT& point)
{
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  // A missing control gets an empty rectangle. As the right and bottom edges are excluded below,
  // no point can lie in it, not even 0,0.
  const RECT r = control != nullptr ? control->GetRect() : RECT{0, 0, 0, 0};
  return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}

// Tells which commands hold the map lock while they are shown. OnCommandStartView locks and
// OnCommandEndView unlocks by this same list, so a type added here is covered on both sides.
bool IsMapCommand(int type)
{
  switch (type)
  {
  case kCmdMoveStack:
  case kCmdStackEnterCity:
  case kCmdStackExitCity:
  case kCmdStackDestroyed:
  case kCmdStackAppear:
  case kCmdStackIllusion:
  case kCmdCastSpell:
  case kCmdTerrainChange:
  case kCmdLootRuin:
  case kCmdPickupBag:
    return true;
  default:
    return false;
  }
}

// The picture centred in the rectangle of the picture control.
void SetCentredImage(CPictureInterf* picture, ITransImage* image)
{
  // The caller gives up the image on every path: with no picture control to hand it to, it is
  // deleted here.
  if (picture == nullptr)
  {
    delete image;
    return;
  }
  if (image != nullptr)
  {
    const RECT& r = picture->GetRect();
    // Half of the spare room goes on each side: an image 60 wide in a control 100 wide starts at
    // (100 - 60) / 2 = 20. An image larger than the control gets a negative offset and is still
    // centred.
    picture->SetImageOffset(
        POINT{((r.right - r.left) - image->GetWidth()) / 2, ((r.bottom - r.top) - image->GetHeight()) / 2});
  }
  // A null image is passed on too, which is how a caller empties the picture.
  picture->SetImage(image);
  picture->Invalidate();
}
}

CStratInterf::CStratInterf(CPhaseGame& phase)
    : CMainView(phase, kStackPanel), m_cycling(CPaletteCycling::Get())
{
  // Without the iso dialog or the engine there is neither a map view nor command animations; later
  // uses of m_mapView therefore test it for null.
  if (GetIsoDialog() != nullptr && CIsoEngine::Get())
  {
    m_mapView = new CIsoInterface(GetIsoDialog(), GetIsoArea());
    GetIsoDialog()->AddChild(m_mapView);
    StartCommandAnimations();
  }
  if (phase.IsNetworkGame())
  {
    const RECT& area = GetIsoArea();
    // The map's engine view draws the ground anew at every present, so the
    // lines belong to the map's frame like the map itself.
    m_chat = std::make_unique<CIsoChatDisplay>(
        this, &phase, RECT{area.left + 50, area.bottom - 120, area.right - 50, area.bottom - 10},
        m_mapView != nullptr ? CIsoChatDisplay::Ground::kRedrawn : CIsoChatDisplay::Ground::kSaved);
  }
  // This lock stands for the wait until the player's own turn, and is given back by the commands
  // that open that turn.
  if (!phase.IsMyTurn())
    SetMapLock(true);
  // A map shown while another moves (after a screen of its own, or to a
  // player coming into the running game) names that player at once.
  ShowTurnPanel(!phase.IsMyTurn(), phase.GetTurnPlayer());
}

// The animations come off the command queue first, because the queue holds a plain pointer to them
// and would otherwise keep it after they are freed.
CStratInterf::~CStratInterf()
{
  StopCommandAnimations();
  m_selection.reset();
  GetTaskManager()->SetTask(nullptr);
  // The engine is shared and outlives this screen. Unwinding the count to 0 turns its scrolling
  // back on and drops the wait cursor, however many locks were still held.
  while (m_lock > 0)
    SetMapLock(false);
}

void CStratInterf::DetachFromPhase()
{
  // This must come before the base class lets go of the phase, since the command queue is reached
  // through the phase's client. The destructor's later call then finds no animations and returns
  // at once.
  StopCommandAnimations();
  m_chat.reset();
  CMainView::DetachFromPhase();
}

namespace
{
// The queue is null while the phase has no client, so callers test the result.
CCommandQueue* CStratInterfQueue(CPhaseGame& phase)
{
  CKelClient* client = phase.GetClient();
  return client != nullptr ? client->GetCommandQueue() : nullptr;
}
}

void CStratInterf::StartCommandAnimations()
{
  CCommandQueue* queue = CStratInterfQueue(GetPhase());
  // With no queue there is nothing to play the animations for, and m_animations stays empty;
  // StopCommandAnimations takes that as nothing to undo.
  if (queue == nullptr)
    return;
  SAnimContext context;
  context.objectMap = GetPhase().GetObjectMap();
  if (const CKelmoraID* local = GetPhase().GetPlayerId())
    context.localPlayer = *local;
  const CKelSettings& settings = CKelmora::GetInstance().GetSettings();
  // The speeds are read from the settings once, when the animations are made.
  context.playerSpeed = settings.GetPlayerSpeed();
  context.opponentSpeed = settings.GetOpponentSpeed();
  m_animations = std::make_unique<CCommandAnimations>(context);
  // The queue gets only a raw pointer; m_animations remains the owner, so StopCommandAnimations
  // has to take the pointer back before the reset.
  queue->SetAnimations(m_animations.get());
}

void CStratInterf::StopCommandAnimations()
{
  // Once stopped (the phase may be gone after it detached the screen), the
  // queue is not asked again.
  if (!m_animations)
    return;
  CCommandQueue* queue = CStratInterfQueue(GetPhase());
  // The queue is cleared only if it still points at this screen's animations, so that a set
  // installed by someone else in the meantime stays in place.
  if (queue != nullptr && queue->GetAnimations() == m_animations.get())
    queue->SetAnimations(nullptr);
  m_animations.reset();
}

bool CStratInterf::IsMyTurn() const
{
  return GetPhase().IsMyTurn();
}

// Locks are counted, not switched, because they overlap: waiting for one's turn is one lock and a
// map command being shown is another. Two locks and one unlock leave the count at 1 and the map
// still closed. Each true needs its own false.
void CStratInterf::SetMapLock(bool lock)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  m_lock += lock ? 1 : -1;
  if (engine)
    engine->EnableScrolling(m_lock <= 0);
  // The wait cursor goes only with the last lock. Clearing the flag lets FindCursor make a new one
  // at the next lock.
  if (m_lock <= 0 && m_waitCursor)
  {
    m_waitCursor = false;
    SetCursor(nullptr);
  }
}

void CStratInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  if (m_lock > 0)
  {
    // The cursor is created on the first call under a lock; later calls return the same one, until
    // SetMapLock clears the flag.
    if (!m_waitCursor)
    {
      const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
      SetCursor(symbols ? symbols->CreateCursor(StratCursor::kWait) : nullptr);
      m_waitCursor = true;
    }
    if (result != nullptr)
      *result = GetCursor();
    return;
  }
  CMainView::FindCursor(result, point);
}

// Picks the task that fits the turn and the selection: nothing to do in another player's turn,
// then the selected stack, then the selected city, and the plain map task when neither is there.
ITask* CStratInterf::CreateDefaultTask()
{
  if (!IsMyTurn())
    return new CKelNullTask(GetTaskManager());
  if (const CKelStack* stack = GetSelectedStack())
    return new CTaskSelectUnit(GetTaskManager(), GetPhase(), *this, *stack->GetId());
  // The type of the id is not enough: the city must still be found on the map, or the plain map
  // task is used instead. GetSelectedStack makes the same check for stacks.
  if (m_selection && m_selection->GetType() == CFortification::kIdType &&
      FindObjectAs<CFortification>(GetPhase().GetObjectMap(), &*m_selection) != nullptr)
    return new CTaskSelectCity(GetTaskManager(), GetPhase(), *this, *m_selection);
  return new CTaskStrat(GetTaskManager(), GetPhase(), *this);
}

void CStratInterf::ClearTask()
{
  GetTaskManager()->SetTask(nullptr);
}

// The panels -----------------------------------------------------------

void CStratInterf::ShowInfoPanel(Panel kind, const CKelmoraID* id, const char* text)
{
  // The subject is cleared for each new panel and set again only for a spell or a turn, so
  // ShowObjectInfo cannot answer with the subject of a panel that has been replaced.
  m_panel = kind;
  m_panelSubject.reset();
  const bool stack = kind == Panel::kStack;
  // The report and options buttons work only while the stack panel is up; the spell, order and
  // turn panels switch them off.
  for (const char* name : {"BTN_REPORT"})
    if (auto* button = FindControlAs<CButtonInterf>(GetPanelDialog(), name))
      button->SetState(stack ? IS_NORMAL : IS_DISABLED);
  if (auto* options = FindControlAs<CButtonInterf>(GetIsoDialog(), "BTN_OPTIONS"))
    options->SetState(stack ? IS_NORMAL : IS_DISABLED);
  switch (kind)
  {
  case Panel::kStack:
    // CreateScreenDialog comes first, as BindStackPanel works on whatever GetScreenDialog returns
    // and has to find the new dialog there.
    CreateScreenDialog(kStackPanel);
    BindStackPanel();
    break;
  case Panel::kSpell:
  case Panel::kOrder:
  {
    CDialogInterf* panel = CreateScreenDialog(kSpellPanel);
    BindButton(panel, "BTN_CLOSE", kSpellPanel,
               new CButtonIntHandlerTempl<CStratInterf>(this, &CStratInterf::OnClosePanel), kStratKeyEsc);
    if (auto* info = FindControlAs<CTextBoxInterf>(panel, "TXT_SPELL_INFO"))
    {
      info->SetEraseBgHandler(
          new CEraseBgHandlerTempl<CStratInterf>(this, &CStratInterf::EraseScreenBackground));
      info->SetText(text != nullptr ? text : "");
    }
    // Only a spell fills in the details and becomes the panel's subject. An order uses the same
    // dialog, but its id is that of a stack and serves just to find the leader's face.
    if (kind == Panel::kSpell && id != nullptr)
    {
      m_panelSubject = *id;
      FillSpellPanel(panel, GetPhase().GetObjectMap(), *id, GetLocalPlayer());
    }
    if (kind == Panel::kOrder)
    {
      for (const char* name : {"TXT_ORANGE", "TXT_ROUGE", "TXT_JAUNE", "TXT_BLANC", "IMG_MANA_ORANGE",
                               "IMG_MANA_ROUGE", "IMG_MANA_JAUNE", "IMG_MANA_BLANC"})
        if (panel != nullptr)
          panel->DeleteControl(name);
      // The face of the leader given the order.
      const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
      const CKelStack* stack = FindObjectAs<CKelStack>(map, id);
      SetCentredImage(FindControlAs<CPictureInterf>(panel, "IMG_SPELL_ICON"),
                      stack != nullptr ? MakeLeaderTypeFace(map, *stack) : nullptr);
    }
    break;
  }
  case Panel::kTurn:
  {
    CDialogInterf* panel = CreateScreenDialog(kTurnPanel);
    if (id != nullptr)
      m_panelSubject = *id;
    auto* face = FindControlAs<CPictureInterf>(panel, "IMG_LORD_FACE");
    if (face != nullptr)
      face->SetEraseBgHandler(
          new CEraseBgHandlerTempl<CStratInterf>(this, &CStratInterf::EraseScreenBackground));
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetPhase().GetObjectMap(), id);
    const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
    // Player, race and symbols are all needed for the face; if one is missing, the panel comes up
    // without a portrait.
    if (face != nullptr && player != nullptr && player->GetRaceCategory() != nullptr && symbols)
    {
      SetCentredImage(face, symbols->GetLordFaceLarge(*player->GetRaceCategory(), player->GetFace()));
    }
    break;
  }
  }
  if (GetScreenDialog() != nullptr)
    GetScreenDialog()->Invalidate();
}

void CStratInterf::BindStackPanel()
{
  CDialogInterf* panel = GetScreenDialog();
  if (panel == nullptr)
    return;
  // Gives each button its handler method, with key 0 for a button that has no shortcut. It has to
  // run for each new stack panel, as the handlers are bound to that dialog's own buttons.
  const auto bind = [&](const char* name, void (CStratInterf::*method)(), std::int32_t key = 0)
  { BindButton(panel, name, kStackPanel, new CButtonIntHandlerTempl<CStratInterf>(this, method), key); };
  bind("BTN_GUARD", &CStratInterf::OnGuard);
  bind("BTN_NEXT_LEADER", &CStratInterf::OnNextLeader, kKeyTab);
  bind("BTN_DROP_ROD", &CStratInterf::OnDropRod);
  bind("BTN_PICK_UP_DROP", &CStratInterf::OnPickUpDrop);
  bind("BTN_EXCHANGE", &CStratInterf::OnExchange);
  bind("BTN_CAST_SPELL", &CStratInterf::OnCastSpell);
  bind("BTN_WAND_SCROLL", &CStratInterf::OnWandScroll);
  bind("BTN_DIPLOMACY", &CStratInterf::OnDiplomacy);
  bind("BTN_CAPITAL", &CStratInterf::OnCapital);
  bind("BTN_END_TURN", &CStratInterf::OnEndTurn);
  // These start disabled; ShowLeaderPanel below enables the ones that the selected stack allows.
  for (const char* name : {"BTN_GUARD", "BTN_DROP_ROD", "BTN_WAND_SCROLL"})
    SetButtonEnabled(name, false);
  const CScenarioInfo* info = GetScenarioInfo(GetPhase().GetObjectMap());
  if (auto* turn = FindControlAs<CTextBoxInterf>(panel, "TXT_TURNNB"))
  {
    // "Turn 3", not a bare number the player has to guess the meaning of.
    turn->SetText(info != nullptr ? ViewText(TextId::kTurnNumber,
                                             {{"%NUMBER%", std::to_string(info->GetCurrentTurn().Get())}})
                                        .c_str()
                                  : "");
    turn->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CStratInterf>(this, &CStratInterf::EraseScreenBackground));
  }
  if (auto* name = FindControlAs<CTextBoxInterf>(panel, "TXT_LEADER_NAME"))
    name->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CStratInterf>(this, &CStratInterf::EraseScreenBackground));
  if (auto* leader = FindControlAs<CPictureInterf>(panel, "IMG_LEADER"))
    leader->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CStratInterf>(this, &CStratInterf::EraseScreenBackground));
  UpdateNextLeaderButton();
  // A selected city leaves this false, so the call with null first empties the leader's name,
  // picture and buttons. The city is then written into the same two controls; in the other order
  // it would be wiped out.
  const bool stackSelected = m_selection && m_selection->GetType() == CKelStack::kIdType;
  ShowLeaderPanel(stackSelected ? &*m_selection : nullptr);
  if (m_selection && m_selection->GetType() == CFortification::kIdType)
    ShowFortificationPanel(FindObjectAs<CFortification>(GetPhase().GetObjectMap(), &*m_selection));
}

void CStratInterf::SetButtonEnabled(const char* name, bool enabled)
{
  // The button names belong to the stack panel. While another panel is up the call does nothing,
  // so callers need not know which panel is showing.
  if (!IsPanel(GetScreenDialog(), kStackPanel))
    return;
  if (auto* button = FindControlAs<CButtonInterf>(GetScreenDialog(), name))
  {
    button->SetState(enabled ? IS_NORMAL : IS_DISABLED);
    button->Invalidate();
  }
}

// Looks the stack up on each call rather than keeping a pointer, so a stack that has left the map
// gives null even though m_selection still holds its id.
const CKelStack* CStratInterf::GetSelectedStack() const
{
  if (!m_selection || m_selection->GetType() != CKelStack::kIdType)
    return nullptr;
  return FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &*m_selection);
}

// Fills the stack panel for a stack, or empties it when the id is null or no longer known. It does
// nothing while another panel is up.
void CStratInterf::ShowLeaderPanel(const CKelmoraID* stackId)
{
  CDialogInterf* panel = GetScreenDialog();
  if (!IsPanel(panel, kStackPanel))
    return;
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, stackId);
  UpdateActionButtons(stack);
  std::string text;
  if (stack != nullptr)
  {
    const CKelUnit* leader = FindObjectAs<CKelUnit>(map, stack->GetLeaderId());
    const bool moves = stack->GetMovement() > 0;
    // The name stands on the first line and the moves on the second, in the ink that fits. A stack
    // with 5 moves left of 20 shows the label and "5 / 20" in the parchment ink; at 0 moves the
    // same line turns red.
    text = std::string(leader != nullptr ? UnitShownName(*leader) : "") + "\n" +
           (moves ? kMovesLeftInk : kNoMovesInk) + ViewText("X005TA0071") + " " +
           std::to_string(stack->GetMovement()) + " / " + std::to_string(stack->GetLeaderMoveAllowance(map));
  }
  // Guarding marks a stack as done, so the button is offered only for a stack the roster does not
  // yet have as done.
  SetButtonEnabled("BTN_GUARD", stack != nullptr && !GetPhase().GetStackRoster().IsDone(*stack->GetId()));
  if (auto* name = FindControlAs<CTextBoxInterf>(panel, "TXT_LEADER_NAME"))
  {
    name->SetText(text.c_str());
    name->Invalidate();
  }
  if (auto* leader = FindControlAs<CPictureInterf>(panel, "IMG_LEADER"))
    SetCentredImage(leader, stack != nullptr ? MakeLeaderFace(map, *stack) : nullptr);
}

// Shows a city in the controls that otherwise hold the leader. It changes no buttons, so
// ShowLeaderPanel(nullptr) has to run before it to switch off those of a stack.
void CStratInterf::ShowFortificationPanel(const CFortification* fortification)
{
  CDialogInterf* panel = GetScreenDialog();
  if (fortification == nullptr || panel == nullptr || panel->FindControl("IMG_LEADER") == nullptr)
    return;
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  KelmoraIconImgs::ImageList icon;
  if (icons)
    icons->GetCityIcon(icon, *fortification, GetPhase().GetObjectMap());
  // GetCityIcon fills a list, of which only the first image is shown and handed to the picture.
  // The others are left to this method, and the loop below deletes them from index 1 on.
  SetCentredImage(FindControlAs<CPictureInterf>(panel, "IMG_LEADER"), icon.empty() ? nullptr : icon.front());
  for (std::size_t extra = 1; extra < icon.size(); ++extra)
    delete icon[extra];
  if (auto* name = FindControlAs<CTextBoxInterf>(panel, "TXT_LEADER_NAME"))
  {
    name->SetText(
        ViewText("X005TA0399", {{"%NAME%", fortification->GetName() ? fortification->GetName() : ""}})
            .c_str());
    name->Invalidate();
  }
}

// Swaps between the turn panel, for a wait, and the stack panel, for the player's own turn. The
// player may be null when it is not known whose turn it is.
void CStratInterf::ShowTurnPanel(bool other, const CKelmoraID* player)
{
  const CKelmoraID* local = GetPhase().GetPlayerId();
  if (other)
  {
    // The portraits are loaded only when the turn is not the local player's; a null player counts
    // as another one. At the start of one's own turn the panel is shown without loading them.
    if (player == nullptr || !CKelmoraID::Equal(player, local))
      FillLordPortraits();
    ShowInfoPanel(Panel::kTurn, player, nullptr);
    return;
  }
  // The portraits are freed once the wait is over, and FillLordPortraits loads them again at the
  // next one.
  for (auto& portrait : m_portraits)
    portrait.reset();
  ShowInfoPanel(Panel::kStack, nullptr, nullptr);
}

void CStratInterf::FillLordPortraits()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelPlayerList* players = GetPlayerList(map);
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  // A filled first slot means the portraits are already there from an earlier turn of the same
  // wait, so they are not loaded again for each player that moves.
  if (players == nullptr || !symbols || m_portraits[0])
    return;
  std::size_t n = 0;
  for (const CKelmoraID& id : *players)
  {
    // The array has a fixed size; players beyond it get no portrait.
    if (n == m_portraits.size())
      break;
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    if (player != nullptr && player->GetRaceCategory() != nullptr)
    {
      m_portraits[n].reset(symbols->GetLordFaceLarge(*player->GetRaceCategory(), player->GetFace()));
    }
    // The slot is counted even if the player gave no portrait, so a slot keeps to the player's
    // place in the list: with nothing for the second of three players, slots 0 and 2 are filled
    // and slot 1 stays empty.
    ++n;
  }
}

void CStratInterf::UpdateActionButtons(const CKelStack* stack)
{
  if (!IsPanel(GetScreenDialog(), kStackPanel))
    return;
  // True only with a stack and in the player's own turn. The conditions below test it first, and
  // so may use the stack without a null check of their own.
  const bool mine = stack != nullptr && IsMyTurn();
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  SetButtonEnabled("BTN_DROP_ROD", mine);
  SetButtonEnabled("BTN_WAND_SCROLL", mine && LeaderUsesWands(stack, map));
  // Inside a city this button is off even if the stack carries items, and in the open it is off
  // when the stack carries none.
  SetButtonEnabled("BTN_PICK_UP_DROP", mine && stack->GetInsideId() == nullptr &&
                                           stack->GetInventory() != nullptr &&
                                           stack->GetInventory()->GetItemCount() > 0);
  // Looks at the cells around the stack for one more stack of the same owner that also stands in
  // the open. A stack inside a city neither offers an exchange here nor counts as a neighbour.
  bool neighbour = false;
  if (mine && stack->GetInsideId() == nullptr)
  {
    const MapPosition at = *stack->GetPosition();
    for (const MapPosition& offset : kNeighbourOffsets)
    {
      const CKelmoraPlan* plan = GetPhase().GetPlan();
      const CKelmoraID* other =
          plan != nullptr ? plan->FindObjectAt(Offset(at, offset), CKelStack::kIdType) : nullptr;
      const CKelStack* next = FindObjectAs<CKelStack>(map, other);
      if (next != nullptr && next->GetInsideId() == nullptr &&
          CKelmoraID::Equal(next->GetOwnerId(), stack->GetOwnerId()))
        neighbour = true;
    }
  }
  SetButtonEnabled("BTN_EXCHANGE", neighbour);
}

// The button is on only if it can lead to a different stack. With one stack not done and that one
// selected it is off; with one not done and another object selected, or with two not done, it is
// on.
void CStratInterf::UpdateNextLeaderButton()
{
  const StackRoster& roster = GetPhase().GetStackRoster();
  const int notDone = roster.CountNotDone();
  const CKelStack* selected = GetSelectedStack();
  const bool onlySelected = notDone == 1 && selected != nullptr && !roster.IsDone(*selected->GetId());
  SetButtonEnabled("BTN_NEXT_LEADER", notDone > 0 && !onlySelected);
}

// The selection --------------------------------------------------------

void CStratInterf::SelectObject(const CKelmoraID* id)
{
  // Only the id is set here. The leader panel and the map are left alone, so a caller that wants
  // them to follow calls ShowLeaderPanel or CenterOnSelection as well.
  if (id != nullptr)
    m_selection = *id;
  else
    m_selection.reset();
  UpdateNextLeaderButton();
}

// The pointer leads into m_selection itself, so it is good only until the selection changes; copy
// the id to keep it longer.
const CKelmoraID* CStratInterf::GetSelectedObject()
{
  return m_selection ? &*m_selection : nullptr;
}

void CStratInterf::SelectStack(const CKelmoraID& stack)
{
  // In another player's turn, or when the stack is not found, there is no task to give: the
  // selection and the panel are set directly. Otherwise the new task takes over.
  if (!IsMyTurn() || FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &stack) == nullptr)
  {
    SelectObject(&stack);
    ShowLeaderPanel(&stack);
    return;
  }
  // The old task goes first: its marks leave the map before the new ones
  // come. The task that asked may be the one replaced; it touches nothing
  // of itself afterwards.
  ClearTask();
  GetTaskManager()->SetTask(new CTaskSelectUnit(GetTaskManager(), GetPhase(), *this, stack));
}

void CStratInterf::SelectFortification(const CKelmoraID& fortification)
{
  // As with stacks, a city can be looked at while another player moves, but without a task that
  // would accept orders.
  if (!IsMyTurn())
  {
    SelectObject(&fortification);
    ShowCityPanel(fortification);
    return;
  }
  ClearTask();
  GetTaskManager()->SetTask(new CTaskSelectCity(GetTaskManager(), GetPhase(), *this, fortification));
}

void CStratInterf::ShowCityPanel(const CKelmoraID& fortification)
{
  // The stack's details are cleared first, because the city then uses the same name and picture
  // controls.
  ShowLeaderPanel(nullptr);
  ShowFortificationPanel(FindObjectAs<CFortification>(GetPhase().GetObjectMap(), &fortification));
}

void CStratInterf::CenterOnCell(const MapPosition& cell)
{
  if (m_mapView != nullptr)
    m_mapView->CenterOn(SIsoCell{cell.x, cell.y});
}

void CStratInterf::CenterOnSelection()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  // With nothing selected the view goes to the middle of the player's own capital. A capital at
  // 10,10 of size 5 by 5 gives 10 + 5 / 2 = 12 on both axes, as the division drops the remainder.
  if (!m_selection)
  {
    const CKelmoraID* local = GetPhase().GetPlayerId();
    const CCapital* capital = local != nullptr ? GetPlayerCapital(*local, map) : nullptr;
    if (capital != nullptr && capital->GetPosition() != nullptr && capital->GetSize() != nullptr)
      CenterOnCell(MapPosition{capital->GetPosition()->x + capital->GetSize()->width / 2,
                               capital->GetPosition()->y + capital->GetSize()->height / 2});
    return;
  }
  if (m_selection->GetType() == CFortification::kIdType)
  {
    CenterOnCell(GetFortificationCorner(*m_selection, map));
    return;
  }
  const CKelStack* stack = GetSelectedStack();
  if (stack == nullptr)
    return;
  // A stack inside a city is centred by the corner of the city, just as a selected city would be,
  // and not by its own cell.
  CenterOnCell(stack->GetInsideId() != nullptr ? GetFortificationCorner(*stack->GetInsideId(), map)
                                               : *stack->GetPosition());
}

void CStratInterf::FirstSetUp()
{
  CenterOnSelection();
}

void CStratInterf::StartWandScrollTask(const CKelmoraID& stack, const CKelmoraID& item, const CKelItem*)
{
  ClearTask();
  GetTaskManager()->SetTask(new CTaskCastWandScroll(GetTaskManager(), GetPhase(), stack, stack, item));
}

// Buttons ---------------------------------------------------------------

void CStratInterf::OnGuard()
{
  // The stack is marked as done before the search for the next leader, so that the roster already
  // counts it out. With no stack selected the button just moves on.
  if (const CKelStack* stack = GetSelectedStack())
    GetPhase().GetStackRoster().SetDone(*stack->GetId(), true);
  OnNextLeader();
}

void CStratInterf::OnNextLeader()
{
  // The result is a copy of the id, so it stays good while the task and the selection change
  // below. The search starts from the selected object, which may be null.
  const std::optional<CKelmoraID> next = GetPhase().GetStackRoster().Next(GetSelectedObject());
  if (!next)
  {
    SetButtonEnabled("BTN_GUARD", false);
    return;
  }
  ClearTask();
  SelectStack(*next);
  // Centring comes last because it reads the selection, which has to be the new stack by then.
  CenterOnSelection();
}

void CStratInterf::OnEndTurn()
{
  // The confirmation is a setting. Without it the turn ends at once; with it a yes/no box is
  // shown, and only a yes reaches EndTurnNow through OnEndTurnBox.
  if (!CKelmora::GetInstance().GetSettings().GetConfirmEOT())
  {
    EndTurnNow();
    return;
  }
  GetTaskManager()->SetTask(new CTaskMsgBox(
      GetTaskManager(), ViewText("X005TA0000").c_str(), 1,
      new CKelMsgBoxButtonHandlerTempl<CStratInterf>(this, &CStratInterf::OnEndTurnBox), nullptr, true));
}

void CStratInterf::OnEndTurnBox(CKelmoraMsgBox*, bool yes)
{
  if (yes)
    EndTurnNow();
}

void CStratInterf::EndTurnNow()
{
  // The button goes off at once so that a second press cannot end the turn twice. If the end of
  // turn does not pass, OnCommandStartView turns it on again.
  SetButtonEnabled("BTN_END_TURN", false);
  GetPhase().EndTurn();
}

void CStratInterf::OnDiplomacy()
{
  GetPhase().ShowDiplomacy();
}

void CStratInterf::OnCapital()
{
  GetPhase().ShowCapital();
}

void CStratInterf::OnCastSpell()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelPlayer* player = GetLocalPlayer();
  const CPlayerKnownSpells* known = player != nullptr ? GetPlayerKnownSpells(player, map) : nullptr;
  // A player without a spell list and one whose list is empty are treated alike: a message instead
  // of an empty spell screen.
  if (known == nullptr || known->Begin() == known->End())
  {
    GetTaskManager()->SetTask(
        new CTaskMsgBox(GetTaskManager(), ViewText("X005TA0406").c_str(), 0, nullptr, nullptr, true));
    return;
  }
  OpenPopup(ScreenKind::kSpellCast);
}

void CStratInterf::OnWandScroll()
{
  const CKelStack* stack = GetSelectedStack();
  ITask* task = stack != nullptr && LeaderUsesWands(stack, GetPhase().GetObjectMap())
                    ? ScreenMakers::Make(ScreenKind::kWandScroll, GetTaskManager(), GetPhase(),
                                         *stack->GetId(), nullptr)
                    : nullptr;
  // One message covers three cases: no stack selected, a leader who cannot use wands and scrolls,
  // and a screen maker that returned no task.
  if (task == nullptr)
    task = new CTaskMsgBox(GetTaskManager(), ViewText("X005TA0027").c_str(), 0, nullptr, nullptr, true);
  GetTaskManager()->SetTask(task);
}

void CStratInterf::OnDropRod()
{
  const CKelStack* stack = GetSelectedStack();
  const CKelmoraID* playerId = GetPhase().GetPlayerId();
  if (stack == nullptr || playerId == nullptr || !IsMyTurn())
    return;
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  std::string refusal;
  // The leader is checked before the price, so a player who fails on both hears about the leader.
  // Code 0 means passed in both checks.
  if (const int leaderCode = CheckRodLeader(*stack->GetId(), map, true); leaderCode != 0)
    refusal = StratRodRefusal(leaderCode, GetLocalPlayer());
  else if (CheckCanAffordRod(*playerId, map) != 0)
  {
    const CGlobalVariables* globals = CGlobalData::Get() ? CGlobalData::Get()->GetGlobalVariables() : nullptr;
    ky_string cost;
    // If the global variables are not loaded, the text is still shown, with an empty cost.
    if (globals != nullptr)
      CurrencyText(globals->GetRodCost(), cost);
    refusal = ViewText("X005TA0507", {{"%COST%", cost.c_str()}});
  }
  // An empty text means that both checks passed, so each refusal above needs a text that is not
  // empty to hold the order back.
  if (refusal.empty())
  {
    StartStackOrder<CTaskDropRod>();
    return;
  }
  GetTaskManager()->SetTask(new CTaskMsgBox(GetTaskManager(), refusal.c_str(), 0, nullptr, nullptr, true));
}

void CStratInterf::OnPickUpDrop()
{
  StartStackOrder<CTaskPickupDrop>();
}

void CStratInterf::OnExchange()
{
  StartStackOrder<CTaskExchangeStack>();
}

// Starts the map order given as the template type, which must be constructible from the task
// manager, the phase and this view. The work is put off with RunLater so that the button's handler
// has returned before its panel is replaced.
template <class Order> void CStratInterf::StartStackOrder()
{
  // The order's prompt replaces the panel whose button runs this.
  RunLater(
      [this]
      {
        // The turn and the selection are tested here, at the time of the run, as either may have
        // changed since the button was pressed.
        if (!IsMyTurn() || GetSelectedStack() == nullptr)
          return;
        ClearTask();
        GetTaskManager()->SetTask(new Order(GetTaskManager(), GetPhase(), *this));
      });
}

void CStratInterf::OnClosePanel()
{
  // The button belongs to the panel that the stack panel replaces.
  RunLater(
      [this]
      {
        ClearTask();
        ShowInfoPanel(Panel::kStack, nullptr, nullptr);
      });
}

// Input -----------------------------------------------------------------

int CStratInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // Under the lock each mouse button message is reported as taken, so neither the panel nor the
  // map reacts to it.
  if (m_lock > 0)
    return 1;
  // This has to come before the base class, which would otherwise pass the press on to the map.
  if (message == WM_LBUTTONDOWN && IsPressOnClosedScreen(point))
    return 1;
  if (const int taken = CMainView::OnMouseButton(message, point))
    return taken;
  // The release over the portrait opens the selected object. Any other left release that the base
  // class did not take is swallowed too while the stack panel is up.
  if (message == WM_LBUTTONUP && IsPanel(GetScreenDialog(), kStackPanel))
  {
    if (IsOnControl(GetScreenDialog(), "IMG_LEADER", point) && m_selection)
      OpenSelection();
    return 1;
  }
  if (message != WM_RBUTTONDOWN)
    return 0;
  ShowObjectInfo(point);
  return 1;
}

// Recognises the second press of a double click whose first press closed the screen above this
// one. Without it that press would land on the map and could give an order the player did not
// mean.
bool CStratInterf::IsPressOnClosedScreen(const POINT& point) const
{
  // The desktop's double-click rectangle: four pixels either way.
  constexpr int kNear = 4;
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  // Only the map itself: the frame's buttons take every click.
  if (m_mapView == nullptr || !m_mapView->HitTest(point))
    return false;
  // Both the time and the place must fit. With the map uncovered at 100,100, a press at 104,97 in
  // time is ignored, while one at 105,100 counts as a real press, as its distance of 5 is over the
  // limit.
  return m_uncovered && shell && shell->GetTime() - m_uncoveredTime < GetDoubleClickTime() &&
         std::abs(point.x - m_uncoveredAt.x) <= kNear && std::abs(point.y - m_uncoveredAt.y) <= kNear;
}

// Opens the screen that fits the selected object. The selection is dereferenced without a test, so
// the caller must have checked that there is one.
void CStratInterf::OpenSelection()
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  if (m_selection->GetType() == CFortification::kIdType)
  {
    // A city that is not a village is taken for a capital, and ShowCapital needs no id.
    if (FindObjectAs<CKelVillage>(map, &*m_selection) != nullptr)
      GetPhase().ShowCity(*m_selection);
    else
      GetPhase().ShowCapital();
    return;
  }
  const CKelStack* stack = GetSelectedStack();
  if (stack == nullptr)
    return;
  // A local copy is handed to the screen maker, so that the id does not depend on m_selection
  // staying as it is.
  const CKelmoraID stackId = *m_selection;
  // For a stack inside a city the screen is that of the city, with the stack as the second id; in
  // the open it is the stack's own screen.
  ITask* screen =
      stack->GetInsideId() != nullptr
          ? ScreenMakers::Make(ScreenKind::kCityStack, GetTaskManager(), GetPhase(), *stack->GetInsideId(),
                               &stackId)
          : ScreenMakers::Make(ScreenKind::kManageStack, GetTaskManager(), GetPhase(), stackId, nullptr);
  if (screen != nullptr)
    GetTaskManager()->SetTask(screen);
}

void CStratInterf::ShowObjectInfo(const POINT& point)
{
  // The portrait of the stack panel and the icon of the spell panel tell
  // about the selection; a map cell about what stands there.
  std::optional<CKelmoraID> subject;
  // The panel's own subject comes first. On an order panel there is none, so a click on the
  // leader's face falls through to the selection, and only a point off both pictures is looked up
  // on the map.
  if (IsOnControl(GetScreenDialog(), "IMG_SPELL_ICON", point) && m_panelSubject)
    subject = m_panelSubject;
  else if (IsOnControl(GetScreenDialog(), "IMG_LEADER", point) ||
           IsOnControl(GetScreenDialog(), "IMG_SPELL_ICON", point))
    subject = m_selection;
  else if (const std::optional<MapPosition> cell = CellUnderPoint(point))
    subject = PickInfoObject(GetPhase().GetObjectMap(), GetPhase().GetPlayerId(), *cell);
  if (subject)
    GetPhase().ShowEncyclopedia(*subject, 0);
}

int CStratInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // Under the lock in the player's own turn, as while a move is being shown, keys are swallowed.
  // In another player's turn the base class still gets them, but quick save is not reached.
  if (m_lock > 0)
    return IsMyTurn() ? 1 : CMainView::OnKey(key, keyData);
  if (const int taken = CMainView::OnKey(key, keyData))
    return taken;
  if ((key == kKeyQ || key == kKeyF2) && IsMyTurn())
  {
    QuickSave(kQuickSave);
    return 1;
  }
  return 0;
}

void CStratInterf::OnActivate(bool active, bool byApplication)
{
  CMainView::OnActivate(active, byApplication);
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  // Only a screen of the game closing over the map is remembered, not a return from another
  // program. The time and cursor position are what IsPressOnClosedScreen compares the next press
  // with.
  if (active && !byApplication && shell)
  {
    m_uncovered = true;
    m_uncoveredTime = shell->GetTime();
    m_uncoveredAt = shell->GetCursorPos();
  }
  // The palette cycling runs only while this screen is active, whichever way the activation
  // changed.
  if (m_cycling)
  {
    if (active)
      m_cycling->Start();
    else
      m_cycling->Stop();
  }
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  // Switching to another program and back leaves the engine's animation as it was; only a change
  // between the game's own screens turns it on or off.
  if (!byApplication && engine)
    engine->EnableAnimation(active);
}

void CStratInterf::QuickSave(const char* name)
{
  // Only the program that has the server can save; anywhere else the request is dropped without a
  // message.
  if (!CKelmora::GetInstance().HasServer())
    return;
  // The line comes with the server's answer (the saved command): one line
  // for one save, and only once it is written.
  GetPhase().SaveGame(name);
}

void CStratInterf::AutoSave()
{
  // A network game is saved even with the setting off. A game that is not on the network is saved
  // only with it on.
  if (!CKelmora::GetInstance().GetSettings().GetAutoSave() && !GetPhase().IsNetworkGame())
    return;
  const CScenarioInfo* info = GetScenarioInfo(GetPhase().GetObjectMap());
  // If the scenario information is not there, the name is made with the invalid id instead of a
  // campaign's.
  QuickSave(AutoSaveName(info != nullptr ? info->GetCampaignId() : CKelmoraID::Invalid()));
}

std::string CStratInterf::SavedLine(const CCmdGameSavedMsg& saved)
{
  const CScenarioInfo* info = GetScenarioInfo(GetPhase().GetObjectMap());
  return SavedGameLine(saved.IsSaved(), saved.GetName().c_str(), GetPhase().IsNetworkGame(),
                       CKelmora::GetInstance().GetSettings().GetAutoSave(),
                       info != nullptr ? info->GetCampaignId() : CKelmoraID::Invalid());
}

void CStratInterf::ShowChatMessage(ITransImage* image, const char* text)
{
  // A chat line reaches the overlay as the overlay's own listening has it;
  // the screen's other lines are copied.
  if (m_chat && !m_chatArriving)
    m_chat->AddLine(nullptr, text);
  CMainView::ShowChatMessage(image, text);
}

// The flag is up just for the length of the base call. A chat line that comes back through
// ShowChatMessage meanwhile is not added to the overlay a second time, while other lines still
// are.
void CStratInterf::OnChat(const LRaceCategory* race, const char* text)
{
  m_chatArriving = true;
  CMainView::OnChat(race, text);
  m_chatArriving = false;
}

// Commands --------------------------------------------------------------

void CStratInterf::OnCommandStartView(CCommandMsg* command)
{
  // A command meant for another player is acknowledged at once and not shown. OnCommandEndView
  // makes the same test, so such a command neither takes a lock nor gives one back.
  if (IsForOtherPlayer(command))
  {
    command->Acknowledge();
    return;
  }
  CMainView::OnCommandStartView(command);
  const int type = command->GetType();
  const CKelmoraID* local = GetPhase().GetPlayerId();
  // The lock holds from here until the end of OnCommandEndView, so the player can give no map
  // order while the command is being shown.
  if (IsMapCommand(type))
    SetMapLock(true);
  switch (type)
  {
  case kCmdMoveStack:
    // These depend on where the stack stands, so they are off while it moves. OnCommandEndView
    // works them out again for the new cell.
    if (IsMyTurn())
      for (const char* name : {"BTN_WAND_SCROLL", "BTN_PICK_UP_DROP", "BTN_EXCHANGE"})
        SetButtonEnabled(name, false);
    break;
  // Leaving a city is heard as the move starts, entering one only when the move ends.
  case kCmdStackExitCity:
    PlayStackSound(static_cast<const CCmdMoveStackMsg*>(command)->GetStack(), "EXITCITY");
    break;
  case kCmdBeginTurn:
  {
    const CKelmoraID player = static_cast<const CCmdBeginTurnMsg*>(command)->GetPlayer();
    const bool mine = CKelmoraID::Equal(&player, local);
    // A second lock is added to the one from the wait, making 2. The end of this command takes one
    // back and the turn information takes the other, so the map opens only when both have come.
    // The done marks of the last turn are cleared here as well.
    if (mine)
    {
      SetMapLock(true);
      GetPhase().GetStackRoster().ClearDone();
    }
    ShowTurnPanel(true, &player);
    break;
  }
  case kCmdTurnInfo:
    CenterOnSelection();
    // The test keeps the count from going below 0 when no lock is held, as an unpaired unlock
    // would make the next lock have no effect.
    if (m_lock > 0)
      SetMapLock(false);
    ShowTurnPanel(false, nullptr);
    // The turn is saved as it begins, its start counted (income, moves), so
    // that the save is named with the turn it resumes at; a turn resumed
    // from a save is that save already.
    if (!static_cast<const CCmdTurnInfoMsg*>(command)->IsResumed())
      AutoSave();
    break;
  case kCmdEndTurn:
    // Once the turn has passed, the lock closes the map for the wait. If it has not, the player
    // gets a message and the end turn button back, which EndTurnNow had switched off.
    if (static_cast<const CCmdEndTurnMsg*>(command)->HasPassed())
      SetMapLock(true);
    else
    {
      GetTaskManager()->SetTask(
          new CTaskMsgBox(GetTaskManager(), ViewText("X006TA0003").c_str(), 0, nullptr, nullptr, true));
      SetButtonEnabled("BTN_END_TURN", true);
    }
    break;
  case kCmdEraseObj:
    if (const CKelStack* stack = GetSelectedStack())
    {
      const NetIdSet& erased = static_cast<const CCmdEraseObjMsg*>(command)->GetErasedIds();
      // If the selected stack is among the erased objects, the selection and the panel let go of
      // it, so no button keeps offering orders for it.
      if (erased.Find(*stack->GetId()) != erased.End())
      {
        SelectObject(nullptr);
        ShowLeaderPanel(nullptr);
      }
    }
    break;
  default:
    break;
  }
}

void CStratInterf::OnCommandEndView(CCommandMsg* command)
{
  if (IsForOtherPlayer(command))
    return;
  CMainView::OnCommandEndView(command);
  const int type = command->GetType();
  const CKelmoraID* local = GetPhase().GetPlayerId();
  switch (type)
  {
  case kCmdMoveStack:
  case kCmdStackEnterCity:
  case kCmdStackExitCity:
  {
    // The three command types share this cast, so they must all be carried by CCmdMoveStackMsg or
    // a class derived from it.
    const auto* move = static_cast<const CCmdMoveStackMsg*>(command);
    const POINT to = move->GetDestination();
    // The roster's path is moved on to the cell reached before the map displays are redrawn, so
    // they are drawn from the shortened path.
    GetPhase().GetStackRoster().AdvancePath(move->GetStack(), MapPosition{to.x, to.y});
    if (type == kCmdStackEnterCity)
      PlayStackSound(move->GetStack(), "ENTRCITY");
    RedrawMapDisplays();
    if (IsMyTurn())
      UpdateActionButtons(GetSelectedStack());
    break;
  }
  case kCmdBeginTurn:
  {
    const CKelmoraID player = static_cast<const CCmdBeginTurnMsg*>(command)->GetPlayer();
    // Another player's turn beginning leaves the lock in place, as the local player is still
    // waiting.
    if (!CKelmoraID::Equal(&player, local))
      break;
    if (m_lock > 0)
      SetMapLock(false);
    ClearTask();
    if (const CKelStack* stack = GetSelectedStack())
      ShowLeaderPanel(stack->GetId());
    break;
  }
  case kCmdCastSpell:
    SelectSummoned(*static_cast<const CCmdCastSpellMsg*>(command));
    break;
  case kCmdGameSaved:
  {
    const auto* saved = static_cast<const CCmdGameSavedMsg*>(command);
    ShowChatMessage(nullptr, SavedLine(*saved).c_str());
    break;
  }
  default:
    break;
  }
  // The lock goes last, after the buttons and the selection are brought up to date, so the
  // player's next click meets the finished state. The test keeps the count from falling below 0.
  if (IsMapCommand(type) && m_lock > 0)
    SetMapLock(false);
}

void CStratInterf::PlayStackSound(const CKelmoraID& stackId, const char* sound)
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelmoraID* local = GetPhase().GetPlayerId();
  // A stack on a cell that is under fog for the local player stays silent, so that the sound does
  // not give away a move the player cannot see.
  if (stack == nullptr || stack->GetPosition() == nullptr || local == nullptr ||
      GetPlayerCellFog(map, *local, *stack->GetPosition()))
    return;
  if (const SmartPtr<KelSound> sounds = KelSound::Get())
    sounds->PlayByName(sound, nullptr);
}

// After a summoning spell, selects the stack now standing on the target cell. Spells of other
// kinds leave the selection as it is.
void CStratInterf::SelectSummoned(const CCmdCastSpellMsg& cast)
{
  const TStrategicSpell* spell = GetGlobalSpell(cast.GetSpell());
  const CKelmoraPlan* plan = GetPhase().GetPlan();
  if (spell == nullptr || !GetSpellTraits(spell->GetCategory()).summons || plan == nullptr)
    return;
  const MapPosition cell{cast.GetTarget().x, cast.GetTarget().y};
  const CKelmoraID* found = plan->FindObjectAt(cell, CKelStack::kIdType);
  if (found == nullptr)
    return;
  const CKelmoraID stackId = *found;
  const CKelStack* stack = FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &stackId);
  // Other players' summoning spells are shown here as well, so the owner is compared to keep the
  // selection from jumping to a stack that is not the local player's.
  if (stack == nullptr || !CKelmoraID::Equal(stack->GetOwnerId(), GetPhase().GetPlayerId()))
    return;
  SelectObject(&stackId);
  ShowLeaderPanel(&stackId);
  // The task is cleared after the selection is set, because CreateDefaultTask reads the selection
  // and would otherwise still go by the old one.
  ClearTask();
}

void CStratInterf::OnObjectChanged(IKelScenarioObject* object)
{
  CMainView::OnObjectChanged(object);
  // The change is also passed to the current task, if that is a CNotifyClient. This happens before
  // the null check below, so a task has to cope with a null object itself.
  if (auto* listening = dynamic_cast<CNotifyClient*>(GetTaskManager()->PeekTask()))
    listening->OnObjectChanged(object);
  if (object == nullptr || object->GetId() == nullptr)
    return;
  const int type = object->GetId()->GetType();
  // A change to a stack that is not selected needs no redraw of the panel. A change to the stack
  // list can alter how many stacks are left to move, so it refreshes the next leader button.
  if (type == CKelStack::kIdType && m_selection && *m_selection == *object->GetId())
    ShowLeaderPanel(object->GetId());
  else if (type == CKelStackList::kIdType)
    UpdateNextLeaderButton();
}
