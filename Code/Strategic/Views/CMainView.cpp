/*
 * Builds the frame around a running game's full-screen view and turns what the client reports into
 * what the player sees. The constructor measures placeholder controls, builds the frame, the side
 * panel and the view's own dialog, and then registers with the phase. From there a command passes
 * through the view's reaction to the current task, a changed object refreshes the resource or race
 * numbers, and a chat line ends in ShowChatMessage. A command is either handed to a task or box
 * that holds it, or acknowledged here, since the client's queue waits for that. The chat line is a
 * single child slot whose control is swapped between display and typing as m_chatEntry changes.
 */
#include "Strategic/Views/CMainView.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/CCurrency.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdCastSpellMsg.h"
#include "Client/Commands/CCmdDiscoverSpyMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Texts/TypedText.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CTextBoxRClickHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/SpellChecks.h"
#include "Sound/KelSound.h"
#include "Strategic/Battle/Task/CPhaseBattleHost.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Tasks/CKelNullTask.h"
#include "Strategic/Tasks/CKelTaskMsgBox.h"
#include "Strategic/Tasks/IKelTask.h"
#include "Strategic/Views/ChatLine.h"
#include "Strategic/Views/ViewTexts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace
{
// Esc is bound to the options button and F5 to the panel toggle, while Enter is handled in OnKey
// and OnChatKey.
constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeyEsc = 27;
constexpr std::int32_t kKeyF5 = 116;
constexpr int kRaceEntries = 4;

// The flag lives in a function static, not in the view, so the choice outlasts a view and the next
// one opens with the same panel. It is returned by reference because OnPanelToggle writes through
// it.
bool& ResourcePanelChosen()
{
  static bool chosen = false;
  return chosen;
}

// A missing dialog or control gives an empty rectangle at the origin, so callers that need to tell
// the difference must look the control up themselves.
RECT ControlRect(CDialogInterf* dialog, const char* name)
{
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  return control != nullptr ? control->GetRect() : RECT{0, 0, 0, 0};
}

void SetText(CDialogInterf* dialog, const char* name, const std::string& text)
{
  ShowControlText(dialog, name, text.c_str());
}

// Gives an empty string for an unknown player or a missing name, never null, so the result can go
// straight into a text replacement.
const char* PlayerName(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
  return player != nullptr && player->GetName() != nullptr ? player->GetName() : "";
}
}

// The order matters: the rectangles come first, then the dialogs placed by them, and the listeners
// last, because their callbacks fill controls of those dialogs.
CMainView::CMainView(CPhaseGame& phase, const char* screenDialog) : m_phase(phase)
{
  // Used as it stands when the layout dialog cannot be created; the map frame then starts at 0, 0.
  RECT main{0, 0, 640, 480};
  // This dialog serves only as a layout template: the positions of its pictures are read and it is
  // deleted again before the real dialogs are made.
  if (CDialogInterf* positions = CreateDialogInterf(this, "DLG_ISO_VIEW", true, POINT{0, 0}, SIZE{0, 0}))
  {
    main = ControlRect(positions, "IMG_MAIN");
    m_panelRect = ControlRect(positions, "IMG_RESOURCE");
    const RECT palette = ControlRect(positions, "IMG_PALETTE");
    m_screenCorner = POINT{palette.left, palette.top};
    std::int32_t index = -1;
    GetChildIndex(index, positions);
    DeleteChildAt(index);
  }
  m_isoDialog = CreateDialogInterf(this, "DLG_ISO", false, POINT{main.left, main.top}, SIZE{0, 0});
  // Without the frame there is nothing to show, so no panel is built and no listener is added.
  if (m_isoDialog == nullptr)
    return;
  // The picture only marks the map area. Its rectangle must be read before the control is deleted.
  m_isoArea = ControlRect(m_isoDialog, "IMG_ISOAREA");
  m_isoDialog->DeleteControl("IMG_ISOAREA");
  m_messageLine = FindControlAs<CDialogInterf>(m_isoDialog, "DLG_MESSAGE_LINE");
  m_chatRect = ControlRect(m_isoDialog, "TXT_CHAT_AREA");
  // The child index is kept rather than a pointer, because BuildChatControl deletes the control
  // and puts its successor at the same index.
  if (CInterface* chat = m_isoDialog->FindControl("TXT_CHAT_AREA"))
    m_isoDialog->GetChildIndex(m_chatIndex, chat);
  // The line opens for typing only in a network game while another player has the turn. In a game
  // on one machine, or on the player's own turn, it shows messages.
  m_chatEntry = phase.IsNetworkGame() && !phase.IsMyTurn();
  BuildChatControl();
  // A function that makes handlers is passed instead of one handler, so that a fresh one can be
  // made for a control. Chat controls built later set their own in BuildChatControl.
  PaintBehindControls(m_isoDialog, painted::kTextBoxes | painted::kPictures,
                      [this]
                      { return new CEraseBgHandlerTempl<CMainView>(this, &CMainView::EraseIsoBackground); });
  if (ResourcePanelChosen())
    ShowResourcePanel();
  else
    ShowMinimapPanel();
  CreateScreenDialog(screenDialog);
  BindButton(m_isoDialog, "BTN_OPTIONS", "DLG_ISO",
             new CButtonIntHandlerTempl<CMainView>(this, &CMainView::OnOptions), kKeyEsc);
  // The result is remembered so that DetachFromPhase takes the command listener off only if it was
  // really added.
  m_listening = phase.AddCommandListener(this);
  phase.AddChatListener(this);
  m_registration = phase.AddClientListener(this);
  FillRacePanel();
}

// The flag is cleared before anything else goes, so work queued by RunLater finds the view gone
// and does not touch it.
CMainView::~CMainView()
{
  *m_alive = false;
  DetachFromPhase();
}

// Can be called more than once: the phase may detach the view early and the destructor calls it
// again, and the flag makes the second call do nothing.
void CMainView::DetachFromPhase()
{
  if (m_detached)
    return;
  m_detached = true;
  if (m_listening)
    m_phase.RemoveCommandListener(this);
  m_phase.RemoveChatListener(this);
  m_registration.reset();
}

bool CMainView::IsResourcePanelChosen()
{
  return ResourcePanelChosen();
}

// Resets the caller's index to -1, so a second call, or one before the child was ever created,
// does nothing.
void CMainView::DeleteChildAt(std::int32_t& index)
{
  if (index >= 0)
    DeleteChild(index);
  index = -1;
}

// The slot holds a text box or an edit box depending on the mode, so both are tried. Without a
// frame or a chat control the text is empty.
std::string CMainView::GetChatText() const
{
  CInterface* chat =
      m_isoDialog != nullptr && m_chatIndex >= 0 ? m_isoDialog->GetChild(m_chatIndex) : nullptr;
  if (auto* text = dynamic_cast<CTextBoxInterf*>(chat))
    return text->GetText();
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(chat))
    return edit->GetText();
  return {};
}

// Replaces the control in the chat slot by the kind m_chatEntry asks for. The new control starts
// empty, so text shown or half typed in the old one is lost; callers set m_chatEntry first.
void CMainView::BuildChatControl()
{
  if (m_isoDialog == nullptr || m_chatIndex < 0)
    return;
  std::uint32_t colour = 0xA0D0E0;
  // The colour has to be taken from the old text box before it is deleted below. The constant
  // stands in when the old control is not a text box.
  if (auto* old = dynamic_cast<CTextBoxInterf*>(m_isoDialog->GetChild(m_chatIndex)))
    colour = old->GetColor();
  m_isoDialog->DeleteChild(m_chatIndex);
  const SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  CInterface* control = nullptr;
  if (m_chatEntry)
  {
    auto* edit = new CEditBoxInterf(m_isoDialog, m_chatRect, typedtext::kChatLine.length, nullptr);
    // Typed on the frame's artwork in the frame's ink, as the chat line.
    if (fonts)
      edit->SetFont(fonts->GetNormal());
    LimitTyping(edit, typedtext::kChatLine);
    edit->SetColor(colour);
    edit->SetEraseBgHandler(new CEraseBgHandlerTempl<CMainView>(this, &CMainView::EraseIsoBackground));
    control = edit;
  }
  else
  {
    auto* text = new CTextBoxInterf(m_isoDialog, m_chatRect);
    if (fonts)
      text->SetFont(fonts->GetNormal());
    // Chat lines are shown as they were typed, not read as markup.
    text->SetMarkup(false);
    text->SetColor(colour);
    text->SetEraseBgHandler(new CEraseBgHandlerTempl<CMainView>(this, &CMainView::EraseIsoBackground));
    control = text;
  }
  // Inserting at the old index keeps m_chatIndex valid and leaves the order of the frame's
  // children as it was.
  m_isoDialog->AddChildWithIndex(m_chatIndex, control);
  control->Invalidate();
}

// Replaces the view's own dialog at the same corner. Pointers to controls of the former dialog are
// dead after this call; the result is null when the new dialog cannot be created.
CDialogInterf* CMainView::CreateScreenDialog(const char* name)
{
  DeleteChildAt(m_screenIndex);
  m_screenDialog = CreateDialogInterf(this, name, false, m_screenCorner, SIZE{0, 0});
  if (m_screenDialog != nullptr)
    GetChildIndex(m_screenIndex, m_screenDialog);
  // The screen's texts and pictures lie on its artwork, as do the panels'.
  PaintBehindControls(
      m_screenDialog, painted::kTextBoxes | painted::kPictures,
      [this] { return new CEraseBgHandlerTempl<CMainView>(this, &CMainView::EraseScreenBackground); });
  return m_screenDialog;
}

// Names are compared without regard to case. The remembered choice between resources and minimap
// is not changed here, so a building panel set this way does not affect what the next view opens
// with.
CDialogInterf* CMainView::SetPanel(const char* name)
{
  if (name == nullptr)
    return nullptr;
  if (strcasecmp(name, "DLG_ISO_RES") == 0)
    ShowResourcePanel();
  else if (strcasecmp(name, "DLG_ISO_PAL") == 0)
    ShowMinimapPanel();
  else if (strcasecmp(name, "DLG_BUILDING") == 0)
    ShowBuildingPanel();
  else
    return nullptr;
  if (m_panelDialog != nullptr)
    m_panelDialog->Invalidate();
  return m_panelDialog;
}

// Replaces the side panel and carries the state of its report button over, so that a view which
// removed or disabled the button does not get it back when the player switches panels.
CDialogInterf* CMainView::CreatePanel(const char* name)
{
  // The old button's state must be read before the old panel is deleted. Afterwards the pointer is
  // only compared with null, never followed.
  auto* oldReport = FindControlAs<CButtonInterf>(m_panelDialog, "BTN_REPORT");
  const bool hadPanel = m_panelDialog != nullptr;
  const bool reportDisabled = oldReport != nullptr && oldReport->GetState() == IS_DISABLED;
  DeleteChildAt(m_panelIndex);
  m_panelDialog = CreateDialogInterf(this, name, false, POINT{m_panelRect.left, m_panelRect.top}, SIZE{0, 0});
  if (m_panelDialog == nullptr)
    return nullptr;
  GetChildIndex(m_panelIndex, m_panelDialog);
  PaintBehindControls(
      m_panelDialog, painted::kTextBoxes | painted::kPictures,
      [this] { return new CEraseBgHandlerTempl<CMainView>(this, &CMainView::ErasePanelBackground); });
  BindToggle(m_panelDialog, "TOG_RESS_PALL", name,
             new CToggleHandlerTempl<CMainView>(this, &CMainView::OnPanelToggle), kKeyF5);
  // With no earlier panel the button stays as the dialog defines it. If there was a panel without
  // the button, it is removed from the new one too; if it was disabled, it is disabled again.
  if (hadPanel && oldReport == nullptr)
    m_panelDialog->DeleteControl("BTN_REPORT");
  else if (auto* report = FindControlAs<CButtonInterf>(m_panelDialog, "BTN_REPORT");
           report != nullptr && reportDisabled)
    report->SetState(IS_DISABLED);
  return m_panelDialog;
}

// Called after CreatePanel, which may have removed the button; then there is nothing to bind.
void CMainView::BindReport(CDialogInterf* panel)
{
  if (auto* report = FindControlAs<CButtonInterf>(panel, "BTN_REPORT"))
    report->SetClickHandler(new CButtonIntHandlerTempl<CMainView>(this, &CMainView::OnReport));
}

void CMainView::ShowResourcePanel()
{
  CDialogInterf* panel = CreatePanel("DLG_ISO_RES");
  if (panel == nullptr)
    return;
  // A new panel brings a new toggle, so its state has to be set to match the panel shown: checked
  // for resources, unchecked for the minimap.
  if (auto* toggle = FindControlAs<CToggleButton>(panel, "TOG_RESS_PALL"))
    toggle->SetChecked(true);
  SetText(panel, "TXT_MANA_ORANGE", ViewText("X005TA0257"));
  SetText(panel, "TXT_MANA_WHITE", ViewText("X005TA0258"));
  SetText(panel, "TXT_MANA_YELLOW", ViewText("X005TA0259"));
  SetText(panel, "TXT_MANA_RED", ViewText("X005TA0260"));
  SetText(panel, "TXT_MANA_GOLD", ViewText("X100TA0082"));
  FillResourceTexts(panel, GetLocalPlayer());
  BindReport(panel);
}

void CMainView::ShowMinimapPanel()
{
  CDialogInterf* panel = CreatePanel("DLG_ISO_PAL");
  if (panel == nullptr)
    return;
  if (auto* toggle = FindControlAs<CToggleButton>(panel, "TOG_RESS_PALL"))
    toggle->SetChecked(false);
  // The picture is a placeholder: its rectangle is read, the control deleted and the live minimap
  // put in the same place.
  if (panel->FindControl("IMG_PALMAP") != nullptr)
  {
    const RECT rect = ControlRect(panel, "IMG_PALMAP");
    panel->DeleteControl("IMG_PALMAP");
    panel->AddChild(new CPalMapInterf(panel, rect));
  }
  BindReport(panel);
}

void CMainView::ShowBuildingPanel()
{
  // Its picture and name get the panel's painter with every panel.
  CreatePanel("DLG_BUILDING");
}

void CMainView::OnPanelToggle(bool checked, CToggleButton*)
{
  // Stored at once although the panel changes later, so a view created in between already opens
  // with the new choice.
  ResourcePanelChosen() = checked;
  // The toggle belongs to the panel that the switch replaces.
  RunLater(
      [this, checked]
      {
        if (checked)
          ShowResourcePanel();
        else
          ShowMinimapPanel();
        if (m_panelDialog != nullptr)
          m_panelDialog->Invalidate();
      });
}

void CMainView::RunLater(std::function<void()> work)
{
  // Holds the flag weakly, so queued work does not keep it alive. The work runs only if the flag
  // still exists and is still true; otherwise the view it captured is gone and must not be used.
  std::weak_ptr<bool> alive = m_alive;
  DeleteLater(std::function<void()>(
      [alive, work = std::move(work)]
      {
        const std::shared_ptr<bool> still = alive.lock();
        if (still && *still)
          work();
      }));
}

// Looked up anew on each call instead of being kept, so no pointer to a player object outlives a
// change of the map. Null when the map has no such player.
const CKelPlayer* CMainView::GetLocalPlayer() const
{
  return FindObjectAs<CKelPlayer>(m_phase.GetObjectMap(), m_phase.GetPlayerId());
}

// Leaves the texts untouched when the panel or the player is missing.
void CMainView::FillResourceTexts(CDialogInterf* panel, const CKelPlayer* player)
{
  if (panel == nullptr || player == nullptr)
    return;
  const CCurrency& bank = player->GetBank();
  // The amount is narrowed to a signed 16-bit number before printing. The kinds are matched to the
  // controls by index: kind 3, for example, goes to TXT_ORANGE.
  const auto amount = [&](int kind) { return std::to_string(static_cast<std::int16_t>(bank.Get(kind))); };
  SetText(panel, "TXT_GOLD", amount(0));
  SetText(panel, "TXT_ROUGE", amount(1));
  SetText(panel, "TXT_JAUNE", amount(2));
  SetText(panel, "TXT_ORANGE", amount(3));
  SetText(panel, "TXT_BLANC", amount(4));
}

// Can be run again at any time: it recounts the terrain and sets texts, tooltips, handlers and
// logos of the entries anew.
void CMainView::FillRacePanel()
{
  const IKelmoraObjectMap* map = m_phase.GetObjectMap();
  const CKelPlayerList* players = GetPlayerList(map);
  if (m_isoDialog == nullptr || players == nullptr)
    return;
  std::map<CKelmoraID, int> cells;
  CollectPlayerTerrains(map, &cells);
  std::vector<CKelmoraID> ids(players->Begin(), players->End());
  // Sorting by id ties an entry to the same player on every refresh, whatever the order of the
  // player list.
  std::sort(ids.begin(), ids.end());
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  // Entries are numbered from 1 and stop at the smaller of four and the number of players. With
  // three players TXT_RACE_1 to TXT_RACE_3 are filled and the fourth is left as it is.
  for (int n = 1; n <= kRaceEntries && n <= static_cast<int>(ids.size()); ++n)
  {
    const CKelmoraID& id = ids[static_cast<std::size_t>(n - 1)];
    const std::string number = std::to_string(n);
    if (auto* text = FindControlAs<CTextBoxInterf>(m_isoDialog, ("TXT_RACE_" + number).c_str()))
    {
      // A player without terrain is not in the map of counts; the index operator then adds the
      // entry with 0, so "0" is shown.
      text->SetText(std::to_string(cells[id]).c_str());
      text->SetToolTip(new CInterfToolTip(ViewText("X100TA0081").c_str(), 6));
      text->Invalidate();
    }
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    const LRaceCategory* race = player != nullptr ? player->GetRaceCategory() : nullptr;
    // The entry's right button names the race it opens the page of.
    const std::string raceName = race != nullptr ? std::to_string(race->GetId()) : std::string();
    if (auto* text = FindControlAs<CTextBoxInterf>(m_isoDialog, ("TXT_RACE_" + number).c_str()))
      text->SetRClickHandler(new CTextBoxRClickHandlerTempl<CMainView>(this, &CMainView::OnRaceRightClick),
                             raceName.c_str());
    auto* picture = FindControlAs<CPictureInterf>(m_isoDialog, ("IMG_RACE_" + number).c_str());
    if (picture != nullptr)
      picture->SetRClickHandler(new CPictureRClickHandlerTempl<CMainView>(this, &CMainView::OnRaceRightClick),
                                raceName.c_str());
    if (picture != nullptr && race != nullptr && symbols)
    {
      picture->SetImage(symbols->GetRaceLogo(*race));
      picture->Invalidate();
    }
  }
}

// The name is the race id in decimal that FillRacePanel attached to the entry. It is empty for a
// player without a race, and such an entry does nothing.
void CMainView::OnRaceRightClick(std::uint32_t message, const char* name)
{
  if (message != WM_RBUTTONDOWN || name == nullptr || *name == '\0')
    return;
  const int id = std::atoi(name);
  // IsBound is tested before GetId, so a category not yet bound is passed over. An id that matches
  // none of the four opens nothing.
  for (const LRaceCategory* race : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                    &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD})
    if (race->IsBound() && race->GetId() == id)
    {
      m_phase.ShowEncyclopedia(*race);
      return;
    }
}

// The frame is drawn first and the message band over it; the other way round the frame would cover
// the band.
void CMainView::EraseIsoBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_isoDialog);
  // The sender's logo and the chat line lie on the message band.
  DrawDialogBackground(display, offset, rect, m_messageLine);
}

void CMainView::ErasePanelBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_panelDialog);
}

void CMainView::EraseScreenBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_screenDialog);
}

// Takes ownership of the image. While the player is typing the message is dropped, since the slot
// then holds the edit box.
void CMainView::ShowChatMessage(ITransImage* image, const char* text)
{
  std::unique_ptr<ITransImage> owned(image);
  if (m_chatEntry || m_isoDialog == nullptr)
    return;
  if (auto* sender = FindControlAs<CPictureInterf>(m_isoDialog, "IMG_SENDER"))
  {
    // The picture takes the image over here; if there is no such picture, the owner above frees
    // it. A null image removes the logo of the previous sender.
    sender->SetImage(owned.release());
    sender->Invalidate();
  }
  auto* chat = m_chatIndex >= 0 ? dynamic_cast<CTextBoxInterf*>(m_isoDialog->GetChild(m_chatIndex)) : nullptr;
  const char* line = text != nullptr ? text : "";
  // An unchanged line is not set again, which saves a redraw.
  if (chat != nullptr && std::strcmp(chat->GetText(), line) != 0)
  {
    chat->SetText(line);
    chat->Invalidate();
  }
}

// Lines from the local player's own race are skipped. A line without a race, such as one from the
// game itself, is shown without a logo.
void CMainView::OnChat(const LRaceCategory* race, const char* text)
{
  const CKelPlayer* local = GetLocalPlayer();
  const LRaceCategory* own = local != nullptr ? local->GetRaceCategory() : nullptr;
  if (race != nullptr && own != nullptr && race->GetId() == own->GetId())
    return;
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  ShowChatMessage(race != nullptr && symbols ? symbols->GetRaceLogo(*race) : nullptr, text);
}

void CMainView::OnOptions()
{
  OpenPopup(ScreenKind::kOptions);
}

void CMainView::OnReport()
{
  m_phase.ShowBriefing();
}

void CMainView::OpenPopup(ScreenKind popup)
{
  SetTaskSafely(ScreenMakers::Make(popup, GetTaskManager(), m_phase));
}

// The screen makers may return no task; the current one then stays.
void CMainView::SetTaskSafely(ITask* task)
{
  if (task != nullptr)
    GetTaskManager()->SetTask(task);
}

int CMainView::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // While typing, the chat line takes all keys and reports them as handled, so Esc and F5 do not
  // reach the options button and the panel toggle.
  if (m_chatEntry)
  {
    OnChatKey(key, keyData);
    return 1;
  }
  // The dialogs and their buttons get the key first, so Enter opens the chat popup only when no
  // control has used it.
  if (const int taken = CFullScreenInterf::OnKey(key, keyData))
    return taken;
  if (key == kKeyEnter)
  {
    OpenPopup(ScreenKind::kChat);
    return 1;
  }
  return 0;
}

void CMainView::OnChatKey(std::uint16_t key, std::uint16_t keyData)
{
  auto* edit = m_chatIndex >= 0 ? dynamic_cast<CEditBoxInterf*>(m_isoDialog->GetChild(m_chatIndex)) : nullptr;
  if (edit == nullptr)
    return;
  if (key != kKeyEnter && key != kKeyEsc)
  {
    edit->OnKey(key, keyData);
    return;
  }
  // Enter sends the line and Esc discards it; both then empty the edit box, which stays open for
  // the next line.
  if (key == kKeyEnter)
    SendChatLine(m_phase, edit->GetText());
  edit->SetText("");
  edit->Invalidate();
}

ITask* CMainView::CreateDefaultTask()
{
  return new CKelNullTask(GetTaskManager());
}

void CMainView::OnCommandStart(CCommandMsg* command)
{
  if (command == nullptr)
    return;
  OnCommandStartView(command);
  // The task is looked up only after the view has reacted, because that reaction may have put a
  // new task in place. Tasks that are not game tasks are not told.
  if (auto* task = dynamic_cast<IKelTask*>(GetTaskManager()->PeekTask()))
    task->OnCommandStart(command);
}

void CMainView::OnCommandEnd(CCommandMsg* command)
{
  if (command == nullptr)
    return;
  OnCommandEndView(command);
  if (auto* task = dynamic_cast<IKelTask*>(GetTaskManager()->PeekTask()))
    task->OnCommandEnd(command);
}

// A command without a player id counts as meant for everyone, so the answer is false.
bool CMainView::IsForOtherPlayer(CCommandMsg* command) const
{
  return command->GetPlayerId() != nullptr &&
         !CKelmoraID::Equal(command->GetPlayerId(), m_phase.GetPlayerId());
}

// The command passes to the box, so callers return without acknowledging it.
void CMainView::ShowCommandBox(CCommandMsg* command, const char* text)
{
  GetTaskManager()->SetTask(new CKelTaskMsgBox(command, GetTaskManager(), text, 0, nullptr, nullptr, true));
}

void CMainView::OnCommandStartView(CCommandMsg* command)
{
  // Another player's command is acknowledged without any reaction, so it does not hold up the
  // queue.
  if (IsForOtherPlayer(command))
  {
    command->Acknowledge();
    return;
  }
  ReactToCommand(command);
}

// Cases that break go on to the end, where a screen is opened for the command or it is
// acknowledged. Cases that return have already handed the command on or acknowledged it, and must
// not reach that part.
void CMainView::ReactToCommand(CCommandMsg* command)
{
  const IKelmoraObjectMap* map = m_phase.GetObjectMap();
  const CKelmoraID* local = m_phase.GetPlayerId();
  const int type = command->GetType();
  switch (type)
  {
  case kCmdCastSpell:
  {
    const auto* cast = static_cast<const CCmdCastSpellMsg*>(command);
    const CKelmoraID caster = cast->GetCaster();
    // The line is for spells of others; the local player's own cast writes none. OnCommandEndView
    // clears it when the command ends.
    if (!CKelmoraID::Equal(&caster, local))
    {
      const TStrategicSpell* spell = GetGlobalSpell(cast->GetSpell());
      const char* name = spell != nullptr ? spell->GetName() : "";
      ShowChatMessage(nullptr, ViewText("X005TA0610", {{"%PLAYER%", PlayerName(map, caster)},
                                                       {"%SPELL%", name != nullptr ? name : ""}})
                                   .c_str());
    }
    break;
  }
  case kCmdBeginTurn:
  {
    const CKelmoraID player = static_cast<const CCmdBeginTurnMsg*>(command)->GetPlayer();
    // The player's own turn starts with a trimmed sound cache and an empty chat line.
    if (CKelmoraID::Equal(&player, local))
    {
      if (const SmartPtr<KelSound> sound = KelSound::Get())
        sound->Trim();
      ShowChatMessage(nullptr, "");
      break;
    }
    // The control is rebuilt only on the change into typing. When the turn passes between two
    // other players the edit box stays, and with it a half-typed line.
    if (!m_chatEntry && m_phase.IsNetworkGame())
    {
      m_chatEntry = true;
      BuildChatControl();
    }
    // Whose turn it is reaches the view as the client's chat line: one line
    // for each turn, in the chat's history too.
    break;
  }
  case kCmdTurnInfo:
    // Ends the typing mode; the slot becomes a message line again.
    m_chatEntry = false;
    BuildChatControl();
    break;
  case kCmdDiscoverSpy:
  {
    const auto* spy = static_cast<const CCmdDiscoverSpyMsg*>(command);
    const CKelmoraID first = spy->GetSpyingPlayer();
    const CKelmoraID second = spy->GetSpiedPlayer();
    // The two players involved read different texts, each naming the other: the one spied on sees
    // who spied, the spying one sees whom it spied on. For anyone else the command is simply let
    // go.
    if (CKelmoraID::Equal(&second, local))
      ShowCommandBox(command, ViewText("X005TA0536", {{"%PLAYER%", PlayerName(map, first)}}).c_str());
    else if (CKelmoraID::Equal(&first, local))
      ShowCommandBox(command, ViewText("X005TA0605", {{"%PLAYER%", PlayerName(map, second)}}).c_str());
    else
      command->Acknowledge();
    return;
  }
  case kCmdBattleStart:
  case kCmdBattleChooseAction:
  case kCmdBattleResult:
    ReactToBattleCommand(command);
    return;
  case kCmdScenarioEnd:
  {
    const CKelmoraID winner = static_cast<const CCmdScenarioEndMsg*>(command)->GetWinner();
    ShowCommandBox(command, CKelmoraID::Equal(&winner, local)
                                ? ViewText("X005TA0611").c_str()
                                : ViewText("X005TA0612", {{"%PLAYER%", PlayerName(map, winner)}}).c_str());
    return;
  }
  default:
    break;
  }
  // A command type without a screen gives no kind, and the maker may also return null; in both
  // cases the command is acknowledged if it needs it. A task that was made has received the
  // command and answers for it.
  const std::optional<ScreenKind> kind = CommandScreenKind(type);
  ITask* task = kind ? ScreenMakers::Make(*kind, GetTaskManager(), m_phase, command) : nullptr;
  if (task != nullptr)
    GetTaskManager()->SetTask(task);
  else if (command->NeedsAcknowledge())
    command->Acknowledge();
}

void CMainView::ReactToBattleCommand(CCommandMsg* command)
{
  // Null when the current task is not a battle, for instance during a battle between other
  // players; choices and results then fall through to the acknowledgement at the end.
  auto* battle = dynamic_cast<CTaskBattle*>(GetTaskManager()->PeekTask());
  switch (command->GetType())
  {
  case kCmdBattleStart:
  {
    auto* start = static_cast<CCmdBattleStartMsg*>(command);
    if (CPhaseBattleHost::ConcernsPlayer(m_phase.GetObjectMap(), *start, m_phase.GetPlayerId()))
    {
      // The task holds the start command until its screen has opened.
      GetTaskManager()->SetTask(
          new CTaskBattle(GetTaskManager(), std::make_unique<CPhaseBattleHost>(m_phase), start));
      return;
    }
    break;
  }
  case kCmdBattleChooseAction:
    // The choice is only read by the task, so the command is still acknowledged below, unlike a
    // start or a result, which the task keeps.
    if (battle != nullptr)
      battle->ChooseAction(*static_cast<const CCmdBattleChooseActionMsg*>(command));
    break;
  case kCmdBattleResult:
    if (battle != nullptr)
    {
      // Held until the screen has played it.
      battle->ShowResult(static_cast<CCmdBattleResultMsg*>(command));
      return;
    }
    break;
  default:
    break;
  }
  // Another player's battle, or no battle screen: the queue goes on.
  if (command->NeedsAcknowledge())
    command->Acknowledge();
}

// Clears the line that announced the spell once its command is over. In typing mode
// ShowChatMessage ignores this, so the player's text is kept.
void CMainView::OnCommandEndView(CCommandMsg* command)
{
  if (command->GetType() == kCmdCastSpell)
    ShowChatMessage(nullptr, "");
}

void CMainView::OnObjectChanged(IKelScenarioObject* object)
{
  if (object == nullptr || object->GetId() == nullptr)
    return;
  const int type = object->GetId()->GetType();
  if (type == CKelPlayer::kIdType)
  {
    const auto* player = dynamic_cast<const CKelPlayer*>(object);
    // Only the local player's bank is on display, so changes to other players do not touch the
    // resource texts.
    if (player != nullptr && CKelmoraID::Equal(player->GetId(), m_phase.GetPlayerId()) &&
        IsResourcePanelChosen())
    {
      FillResourceTexts(m_panelDialog, player);
      if (m_panelDialog != nullptr)
        m_panelDialog->Invalidate();
    }
  }
  // The race panel depends on more than the local player, so it is refilled after a change to any
  // player, to the player list or to an object of type 17.
  if (type == CKelPlayer::kIdType || type == 17 || type == CKelPlayerList::kIdType)
    FillRacePanel();
}
