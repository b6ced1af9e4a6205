/*
 * Runs the lobby where players pick race, lord and portrait, chat and wait for the start. Choices
 * go to the server as messages, and its answers come back through the message map to handlers that
 * rewrite the controls. A player list replaces the slots and from them derives the rows, the kick
 * buttons and the chat lines about comings and goings. The host also polls the session for
 * connected players who hold no slot. Starting blanks the menu first and sends the request from a
 * timer.
 */
#include "Menus/Screens/CMenuLobby.h"

#include "App/Texts/ChatWrap.h"
#include "App/Texts/MenuTextIds.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/CKelmoraID.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusMaxPlayerMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Data/Texts/TypedText.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Video/CSmackAnim.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Choices/CLordChoice.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Start/CSinglePlayLaunch.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetIds.h"
#include "Sound/KelSound.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

namespace
{
constexpr const char* kLobbyDialog = "DLG_LOBBY";
constexpr std::uint32_t kLobbyGrey = 0xC0C0C0;
constexpr std::uint16_t kLobbyEnter = 13;
constexpr int kLobbyPortraitCursor = 32;
constexpr int kLobbyRaceCount = 4;
// The order is the slot order: the name at index i belongs to m_players[i].
constexpr const char* kKickNames[] = {"BTN_KOUT1", "BTN_KOUT2", "BTN_KOUT3", "BTN_KOUT4"};
// Width kept free for the logo at the left of a row. AddChatLine takes the same width off when it
// wraps, so drawing and wrapping have to share this value.
constexpr int kLobbyLogoGap = 29;

// Counts from first up to and including last when the step lands on it: 0, 2000, 100 gives the 21
// texts "0" to "2000". The step must be positive or the loop does not end.
std::vector<std::string> LobbyNumbers(int first, int last, int step)
{
  std::vector<std::string> values;
  for (int value = first; value <= last; value += step)
    values.push_back(std::to_string(value));
  return values;
}

// A race that matches none of the three tests, a default-made one included, gets the last logo.
const char* LobbyLogo(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_UNDEAD)
    return "LOGOU";
  if (race == LRaceCategory::L_HUMAN)
    return "LOGOH";
  if (race == LRaceCategory::L_HERETIC)
    return "LOGOE";
  return "LOGOD";
}

// The row's surface filled with one colour.
void LobbyFillRow(IDisplay* display, std::uint8_t colour)
{
  FillDisplay(display, colour);
}

// The race logo at the left, centred vertically (none on a line's later
// rows), and the text after it.
void LobbyDrawRow(IDisplay* display, const LRaceCategory* race, const std::string& text)
{
  if (display == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  if (race != nullptr)
    if (const std::unique_ptr<ITransImage> logo{GetInterfImage(LobbyLogo(*race))})
      logo->Draw(display, POINT{0, (size->height - logo->GetHeight()) / 2}, &clip);
  // The text starts after the gap even without a logo, so the later rows of a wrapped line stay
  // aligned with its first.
  DrawInkText(display, RECT{kLobbyLogoGap, 0, size->width, size->height}, text.c_str());
}

// Light grey text for a line that is not selected, black on the white of
// the selected one.
std::string LobbyColoured(const std::string& text, bool selected)
{
  return (selected ? "\\c000;000;000;" : "\\c192;192;192;") + text;
}
} // namespace

CMenuLobby::CMenuLobby(CMenuScreens& screens, bool host) : CMenuBase(screens), m_box(screens), m_host(host)
{
  CMenusReqInfoMsg info;
  Screens().App().SendToServer(info);
  m_offered = Screens().Phase().Choices().GetRaces();
  m_raceIndex = m_offered.empty() ? 0 : LobbyIndexOf(m_offered.front());
  // The lobby's clip is plain black and only times the portrait: the
  // lobby's own artwork is what the player sees behind its controls.
  KeepArtworkOverClip();
  if (LoadDialog(kLobbyDialog))
    BindControls();
  // Each entry ties one message type to one handler of this menu. Without a dispatcher the dialog
  // still works, but no answer reaches it.
  if (CNetMsgDispatcher* dispatcher = Screens().App().GetDispatcher())
  {
    m_map = std::make_unique<CNetMsgMap>(dispatcher);
    m_map->AddEntry(new CNetMsgMapEntry_member<CMenusAnsInfoMsg, CMenuLobby>(this, &CMenuLobby::OnInfo));
    m_map->AddEntry(new CNetMsgMapEntry_member<CMenusAnsRaceMsg, CMenuLobby>(this, &CMenuLobby::OnRace));
    m_map->AddEntry(new CNetMsgMapEntry_member<CMenusReqLordMsg, CMenuLobby>(this, &CMenuLobby::OnRealmLord));
    m_map->AddEntry(new CNetMsgMapEntry_member<CKelChatMsg, CMenuLobby>(this, &CMenuLobby::OnChat));
    m_map->AddEntry(new CNetMsgMapEntry_member<CPlayerListMsg, CMenuLobby>(this, &CMenuLobby::OnPlayerList));
  }
  const int first = m_raceIndex;
  // -1 stands for no race held, so the first SelectRace has no earlier race to stop at and can
  // settle on the first one offered.
  m_raceIndex = -1;
  SelectRace(first);
  // Sends the starting lord, portrait and player name, so the server has them even if the player
  // touches none of these controls.
  SelectLord(m_lordIndex);
}

// The timer calls back into this menu, so one still pending has to go with it; -1 means none is
// running.
CMenuLobby::~CMenuLobby()
{
  if (m_startTimer != -1)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_startTimer);
}

void CMenuLobby::BindControls()
{
  CDialogInterf* d = GetDialog();
  BindButton(d, "BTN_OK", kLobbyDialog, new CButtonIntHandlerTempl<CMenuLobby>(this, &CMenuLobby::Start));
  BindButton(d, "BTN_CANCEL", kLobbyDialog, new CButtonIntHandlerTempl<CMenuLobby>(this, &CMenuLobby::Cancel),
             27);
  BindRadioButton(d, "RAD_RACES", kLobbyDialog,
                  new CRButtonHandlerTempl<CMenuLobby>(this, &CMenuLobby::SelectRace));
  BindRadioButton(d, "RAD_LORD", kLobbyDialog,
                  new CRButtonHandlerTempl<CMenuLobby>(this, &CMenuLobby::SelectLord));
  // A guest's difficulty buttons get no handler here, yet OnInfo still moves them to the level the
  // server reports.
  if (m_host)
    BindRadioButton(d, "RAD_DIFFICULTY", kLobbyDialog,
                    new CRButtonHandlerTempl<CMenuLobby>(this, &CMenuLobby::SelectDifficulty));
  CListBoxInterf* players =
      BindListBoxDisplay(d, "LBOX_PLAYERS", kLobbyDialog,
                         new CLBoxDisplayHandlerTempl<CMenuLobby>(this, &CMenuLobby::DrawPlayer));
  if (m_host && players != nullptr)
    players->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CMenuLobby>(this, &CMenuLobby::SendAwayRow));
  BindListBoxDisplay(d, "LBOX_CHAT", kLobbyDialog,
                     new CLBoxDisplayHandlerTempl<CMenuLobby>(this, &CMenuLobby::DrawChat));
  using Kick = void (CMenuLobby::*)();
  // Paired by index with kKickNames; both arrays must keep the same order and length.
  const Kick kicks[] = {&CMenuLobby::Kick1, &CMenuLobby::Kick2, &CMenuLobby::Kick3, &CMenuLobby::Kick4};
  const int count = Screens().Phase().Choices().GetPlayerCount();
  for (int i = 0; i < 4; ++i)
  {
    // Buttons beyond the scenario's player count are removed: with 3 players the first three are
    // bound and BTN_KOUT4 is deleted.
    if (i < count)
      BindButton(d, kKickNames[i], kLobbyDialog, new CButtonIntHandlerTempl<CMenuLobby>(this, kicks[i]));
    else
      d->DeleteControl(kKickNames[i]);
  }
  UpdateKickButtons();
  // OnInfo turns values back into option indexes from these ranges: players start at 1, so the
  // index is the value less one, and gold and mana go in steps of 100. Changing a range here means
  // changing the sums there. The max keeps one option when the player count is zero.
  const struct
  {
    const char* name;
    std::vector<std::string> options;
  } spins[] = {{"SPIN_MAXPLAYER", LobbyNumbers(1, std::max(count, 1), 1)},
               {"SPIN_GOLD", LobbyNumbers(0, 2000, 100)},
               {"SPIN_MANA", LobbyNumbers(0, 2000, 100)}};
  for (const auto& spin : spins)
    if (CSpinButtonInterf* control =
            BindSpinButton(d, spin.name, kLobbyDialog,
                           new CSpinButtonIntHandlerTempl<CMenuLobby>(this, &CMenuLobby::OnSettingsChanged)))
    {
      control->SetOptions(spin.options);
      control->SetColor(kLobbyGrey);
    }
  BindTypedEditBox(d, "EDIT_CHAT", kLobbyDialog, typedtext::kChatLine);
  const CMenuChoices& choices = Screens().Phase().Choices();
  SetText("TXT_MEPPLAYER", choices.GetPlayerName());
  SetText("TXT_GAMENAME", choices.GetSessionName());
  ky_string desc = InterfText(CKelmoraID(TextId::kScenarioTitle));
  ReplacePlaceholder(desc, "%NAME%", choices.GetScenarioName());
  // An empty scenario description is replaced by the standard text for none, so the placeholder
  // does not leave a gap.
  ReplacePlaceholder(desc, "%DESC%",
                     *choices.GetScenarioDesc() == '\0' ? InterfText(CKelmoraID(TextId::kNoDescription))
                                                        : choices.GetScenarioDesc());
  SetText("TXT_DESC", desc.c_str());
  if (CInterface* face = d->FindControl("IMG_FACE"))
  {
    // The image control serves to mark a place: its rectangle is copied before the control is
    // deleted, and the portrait clip is then drawn and clicked there.
    m_portraitArea = face->GetRect();
    d->DeleteControl("IMG_FACE");
  }
  if (auto* lords = FindControlAs<CRadioButtonInterf>(d, "RAD_LORD"))
    lords->SetSelected(m_lordIndex);
}

void CMenuLobby::SetText(const char* control, const std::string& text)
{
  ShowControlText(GetDialog(), control, text.c_str());
}

// A missing dialog or control is passed over, which UpdateKickButtons relies on, since it also
// names kick buttons that BindControls deleted.
void CMenuLobby::EnableControl(const char* name, bool enabled)
{
  if (CInterface* control = GetDialog() != nullptr ? GetDialog()->FindControl(name) : nullptr)
  {
    control->SetState(enabled ? IS_NORMAL : IS_DISABLED);
    control->Invalidate();
  }
}

// Gives the position of a race among the RAD_RACES buttons. It must stay the inverse of
// RaceOfLobbyIndex; a race that is none of the three tested gets 3.
int CMenuLobby::LobbyIndexOf(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_HUMAN)
    return 0;
  if (race == LRaceCategory::L_UNDEAD)
    return 1;
  if (race == LRaceCategory::L_DWARF)
    return 2;
  return 3;
}

// An index outside 0 to 2 gives the heretics, and that includes the -1 of no race held.
const LRaceCategory& CMenuLobby::RaceOfLobbyIndex(int index)
{
  switch (index)
  {
  case 0:
    return LRaceCategory::L_HUMAN;
  case 1:
    return LRaceCategory::L_UNDEAD;
  case 2:
    return LRaceCategory::L_DWARF;
  default:
    return LRaceCategory::L_HERETIC;
  }
}

bool CMenuLobby::IsOffered(int lobbyIndex) const
{
  return std::find(m_offered.begin(), m_offered.end(), RaceOfLobbyIndex(lobbyIndex)) != m_offered.end();
}

// Takes the race asked for or the next one offered, shows it at once and asks the server for it.
// With races 0 and 2 offered and 0 held, asking for 1 moves on to 2, while asking for 3 wraps
// round to 0, the race held, and changes nothing.
void CMenuLobby::SelectRace(int index)
{
  // Selecting the button below calls here again.
  if (m_selectingRace)
    return;
  const int before = m_raceIndex;
  // Brings an index from outside the range back into 0 to 3, negative ones too: -1 gives -1 + 4 =
  // 3.
  int race = ((index % kLobbyRaceCount) + kLobbyRaceCount) % kLobbyRaceCount;
  // The next offered race after the one asked for; going round to the race
  // held before, or finding none, asks for nothing.
  for (int step = 0; !IsOffered(race); ++step)
  {
    race = (race + 1) % kLobbyRaceCount;
    if (race == before || step >= kLobbyRaceCount)
      return;
  }
  // Set before the button is selected, because the portrait and the chat messages take the race
  // from here.
  m_raceIndex = race;
  m_selectingRace = true;
  if (auto* races = FindControlAs<CRadioButtonInterf>(GetDialog(), "RAD_RACES"))
  {
    races->SetSelected(race);
    races->Invalidate();
  }
  m_selectingRace = false;
  // The choice is shown without waiting for the server; if it is refused, OnRace selects another
  // race.
  CMenusReqRaceMsg request(RaceOfLobbyIndex(race));
  Screens().App().SendToServer(request);
  ShowPortrait();
}

// Once the realm's lord has come from the server, the index asked for is ignored and the button is
// put back to that lord.
void CMenuLobby::SelectLord(int index)
{
  if (!m_realmInPlay)
  {
    m_lordIndex = std::clamp(index, 0, CLordChoice::kLordCount - 1);
    SendLord();
  }
  if (auto* lords = FindControlAs<CRadioButtonInterf>(GetDialog(), "RAD_LORD"))
    lords->SetSelected(m_lordIndex);
}

// Lord, portrait and player name travel in one message, so a change of lord or of portrait sends
// the whole set again.
void CMenuLobby::SendLord()
{
  CMenusReqLordMsg lord(CSinglePlayLaunch::LordOf(m_lordIndex), m_portraitIndex,
                        Screens().App().GetDefaultPlayerName());
  Screens().App().SendToServer(lord);
}

void CMenuLobby::SelectDifficulty(int index)
{
  if (!m_host)
    return;
  CMenusDiffLevelMsg level(CSinglePlayLaunch::DifficultyOf(index));
  Screens().App().SendToServer(level);
}

// The clip depends on both race and portrait, so this has to run after a change of either.
void CMenuLobby::ShowPortrait()
{
  m_portraitVideo = Screens().GetVideo(
      CLordChoice::PortraitVideo(CLordChoice::RaceLetters(RaceOfLobbyIndex(m_raceIndex)), m_portraitIndex));
  Invalidate();
}

void CMenuLobby::NextPortrait()
{
  // The portrait of a realm already in play is settled by the server, see OnRealmLord.
  if (m_realmInPlay)
    return;
  if (const SmartPtr<KelSound> sounds = KelSound::Get())
    sounds->PlayByName("CHNGFACE", nullptr);
  // After the last portrait the count starts again at 0.
  m_portraitIndex = (m_portraitIndex + 1) % CLordChoice::kPortraitCount;
  ShowPortrait();
  SendLord();
}

// Reads the number from the text of the selected option, not from its index: the option "300"
// gives 300. A missing control or value gives 0.
int CMenuLobby::SpinNumber(const char* name) const
{
  auto* spin = FindControlAs<CSpinButtonInterf>(GetDialog(), name);
  const char* value = spin != nullptr ? spin->GetValue(spin->GetSelected()) : nullptr;
  return value != nullptr ? std::atoi(value) : 0;
}

// One handler serves the three spin buttons, so it compares them with the values last sent or
// reported to find what changed. Gold and mana share a message: raising gold from 500 to 600 with
// mana at 200 sends 600 and 200, and no player limit.
void CMenuLobby::OnSettingsChanged(CSpinButtonInterf*)
{
  if (!m_host)
    return;
  const int max = SpinNumber("SPIN_MAXPLAYER");
  const int gold = SpinNumber("SPIN_GOLD");
  const int mana = SpinNumber("SPIN_MANA");
  if (max != m_sentMax)
  {
    // Stored before sending, so a further call with the same number sends nothing.
    m_sentMax = max;
    CMenusMaxPlayerMsg message(max);
    Screens().App().SendToServer(message);
  }
  if (gold != m_sentGold || mana != m_sentMana)
  {
    m_sentGold = gold;
    m_sentMana = mana;
    CMenusStartCashMsg message(gold, mana);
    Screens().App().SendToServer(message);
  }
}

int CMenuLobby::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  const int handled = CMenuBase::OnKey(key, keyData);
  // The base menu sees the key first and its result is what is returned. Enter sends the chat line
  // whether or not the base handled it, until the game is starting.
  if (key == kLobbyEnter && !m_started)
    SendChat();
  return handled;
}

void CMenuLobby::SendChat()
{
  auto* edit = FindControlAs<CEditBoxInterf>(GetDialog(), "EDIT_CHAT");
  if (edit == nullptr || edit->GetText() == nullptr || *edit->GetText() == '\0')
    return;
  // The message is addressed by race, to the race of each slot in the last player list, free slots
  // and the player's own included.
  ky_vector<LRaceCategory> recipients;
  for (const Slot& slot : m_players)
    recipients.push_back(slot.race);
  CKelChatMsg chat(recipients, RaceOfLobbyIndex(m_raceIndex), Screens().App().GetLocalPlayerId(),
                   edit->GetText(), Screens().App().GetDefaultPlayerName());
  Screens().App().SendToServer(chat);
  // Clears the box for the next line. The text is not added to the chat list here; OnChat adds the
  // messages that arrive.
  edit->SetText("");
  edit->Invalidate();
}

// Disables the races that are neither offered nor held. The held race stays usable even when the
// list of free races lacks it.
void CMenuLobby::UpdateRaceButtons()
{
  auto* races = FindControlAs<CRadioButtonInterf>(GetDialog(), "RAD_RACES");
  if (races == nullptr)
    return;
  for (int i = 0; i < races->GetCount(); ++i)
    if (CToggleButton* button = races->GetButton(i))
      button->SetState(IsOffered(i) || i == m_raceIndex
                           ? (i == races->GetSelected() ? IS_HIGHLIGHTED : IS_NORMAL)
                           : IS_DISABLED);
  races->Invalidate();
}

bool CMenuLobby::OnInfo(const CMenusAnsInfoMsg* answer, std::uint32_t)
{
  const ky_vector<LRaceCategory> races = answer->GetFreeRaces();
  // Has to be replaced before UpdateRaceButtons, which asks IsOffered about each button.
  m_offered.assign(races.begin(), races.end());
  UpdateRaceButtons();
  m_difficultyId = answer->GetDifficultyId();
  m_startAllowed = answer->GetHostStarted() != 0;
  if (auto* levels = FindControlAs<CRadioButtonInterf>(GetDialog(), "RAD_DIFFICULTY"))
    for (int i = 0; i < levels->GetCount(); ++i)
      if (CSinglePlayLaunch::DifficultyOf(i).GetId() == m_difficultyId)
      {
        levels->SetSelected(i);
        levels->Invalidate();
      }
  m_turn = answer->GetTurn();
  SetText("TXT_CURTURN", std::to_string(m_turn));
  // Values become option indexes as BindControls laid them out: 4 players select option 3, and 500
  // gold selects option 5.
  const struct
  {
    const char* name;
    int option;
  } spins[] = {{"SPIN_MAXPLAYER", answer->GetMaxPlayers() - 1},
               {"SPIN_GOLD", answer->GetGold() / 100},
               {"SPIN_MANA", answer->GetMana() / 100}};
  for (const auto& spin : spins)
    if (auto* control = FindControlAs<CSpinButtonInterf>(GetDialog(), spin.name))
    {
      control->SetSelected(spin.option);
      control->Invalidate();
    }
  // The reported values count as sent, so OnSettingsChanged sends only what differs from them.
  m_sentMax = answer->GetMaxPlayers();
  m_sentGold = answer->GetGold();
  m_sentMana = answer->GetMana();
  OnInfoApplied();
  return true;
}

bool CMenuLobby::OnRace(const CMenusAnsRaceMsg* answer, std::uint32_t)
{
  const ky_vector<LRaceCategory> races = answer->GetFreeRaces();
  m_offered.assign(races.begin(), races.end());
  UpdateRaceButtons();
  // A refused race is replaced by the first one still free, which sends a new request whose answer
  // comes here again. With nothing free no request is made.
  if (answer->GetAccepted() == 0 && !m_offered.empty())
    SelectRace(LobbyIndexOf(m_offered.front()));
  return true;
}

bool CMenuLobby::OnRealmLord(const CMenusReqLordMsg* lord, std::uint32_t)
{
  // From here on SelectLord and NextPortrait leave lord and portrait as the server gave them.
  m_realmInPlay = true;
  // An id that matches no lord keeps the current index.
  for (int index = 0; index < CLordChoice::kLordCount; ++index)
    if (CSinglePlayLaunch::LordOf(index).GetId() == lord->GetLordId())
      m_lordIndex = index;
  // The number comes from a message and goes into the choice of the clip, so it is held within the
  // known portraits.
  m_portraitIndex = std::clamp(lord->GetPortrait(), 0, CLordChoice::kPortraitCount - 1);
  if (auto* lords = FindControlAs<CRadioButtonInterf>(GetDialog(), "RAD_LORD"))
    lords->SetSelected(m_lordIndex);
  ShowPortrait();
  return true;
}

bool CMenuLobby::OnChat(const CKelChatMsg* message, std::uint32_t)
{
  AddChatLine(message->GetText() != nullptr ? message->GetText() : "", message->GetSenderRace());
  return true;
}

void CMenuLobby::AddWrongPasswordLine(const std::string& address)
{
  ky_string text = InterfText(CKelmoraID(TextId::kWrongPassword));
  ReplacePlaceholder(text, "%ADDRESS%", address.c_str());
  // The line belongs to no player, so it takes a default race and is drawn without a logo.
  AddChatLine(text.c_str(), LRaceCategory(), false);
}

// Keeps the whole message in m_chat and its wrapped pieces in m_chatRows, which is what the list
// draws. The two therefore have different lengths, and an index into one does not fit the other.
void CMenuLobby::AddChatLine(const std::string& text, const LRaceCategory& race, bool logo)
{
  auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_CHAT");
  // Worked out before rows are added: the list follows the chat if its last row was selected. With
  // 10 rows, row 9 selected moves on to the new end, while row 4 selected stays where the player
  // is reading.
  const bool follow = list == nullptr || list->GetSelectedIndex() == static_cast<int>(m_chatRows.size()) - 1;
  m_chat.push_back({text, race});
  if (list == nullptr)
  {
    // Without a list there is no width to wrap to, so the message is kept as one row and the row
    // positions in m_cameLines still point at something.
    m_chatRows.push_back({text, race, logo});
    return;
  }
  const RECT row = list->GetItemRect(0);
  bool first = logo;
  // The text may use the row's width less the logo's gap: a row 200 wide wraps at 171. The first
  // piece alone carries the logo.
  for (std::string& piece : WrapChatRows(text, row.right - row.left - kLobbyLogoGap))
  {
    m_chatRows.push_back({std::move(piece), race, first});
    first = false;
  }
  list->SetItemCount(static_cast<int>(m_chatRows.size()));
  if (follow)
    list->SetSelectedIndex(static_cast<int>(m_chatRows.size()) - 1);
  list->Invalidate();
}

std::string CMenuLobby::ChatRowText(int index) const
{
  return index >= 0 && index < static_cast<int>(m_chatRows.size())
             ? m_chatRows[static_cast<std::size_t>(index)].text
             : std::string();
}

bool CMenuLobby::OnPlayerList(const CPlayerListMsg* message, std::uint32_t)
{
  // The message holds the full list, so the old slots are dropped, not merged.
  m_players.clear();
  for (const CPlayerListEntry& entry : message->GetEntries())
    m_players.push_back(
        {entry.GetRace(), entry.client, entry.name.c_str(), entry.free != 0, entry.started != 0});
  // The slots must be filled first, as the steps below read them. RefreshOutsiders updates the
  // rows only if the outsiders changed, so UpdatePlayerRows is still needed for the slots. Taking
  // the own slot back comes last because it may send a race request.
  AnnounceComings();
  RefreshOutsiders();
  UpdatePlayerRows();
  UpdateKickButtons();
  TakeOwnSlotBack();
  return true;
}

// Collects the players who are connected to the session but hold no slot, for a host that runs the
// server. It is called on each background frame as well as for a player list, so someone who has
// just connected shows without a message.
void CMenuLobby::RefreshOutsiders()
{
  IKyNetSession* session = m_host && Screens().App().HasServer() ? Screens().App().GetNetSession() : nullptr;
  if (session == nullptr)
    return;
  ky_vector<OwnerPtr<IKyNetPlayerEnum>> listed;
  session->EnumPlayers(listed);
  std::vector<Slot> outsiders;
  const std::uint32_t own = Screens().App().GetLocalPlayerId();
  for (const OwnerPtr<IKyNetPlayerEnum>& player : listed)
  {
    const std::uint32_t client = player->GetId();
    const bool inRealm = std::any_of(m_players.begin(), m_players.end(),
                                     [client](const Slot& slot) { return slot.client == client; });
    // An outsider has no realm, so its race is a default one, which DrawPlayer does not draw.
    if (!inRealm && client != own)
      outsiders.push_back({LRaceCategory(), client, player->GetName().c_str(), false, false});
  }
  // Compares id and name in order; the rows are rebuilt only on a difference, because this runs
  // with every background frame.
  const auto same = [](const Slot& a, const Slot& b) { return a.client == b.client && a.name == b.name; };
  if (!std::equal(outsiders.begin(), outsiders.end(), m_outsiders.begin(), m_outsiders.end(), same))
  {
    m_outsiders = std::move(outsiders);
    UpdatePlayerRows();
  }
}

void CMenuLobby::UpdatePlayerRows()
{
  if (auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_PLAYERS"))
  {
    // Slots come first and outsiders after them; DrawPlayer and SendAwayRow count rows the same
    // way.
    list->SetItemCount(static_cast<int>(m_players.size() + m_outsiders.size()));
    list->Invalidate();
  }
}

void CMenuLobby::UpdateKickButtons()
{
  for (int i = 0; i < static_cast<int>(std::size(kKickNames)); ++i)
    EnableControl(kKickNames[i], CanSendAway(i + 1));
}

// The slot number starts at 1. The conditions match the refusals in Kick, so a button is enabled
// just where Kick would go on to its question.
bool CMenuLobby::CanSendAway(int slot)
{
  if (!Screens().App().HasServer() || slot < 1 || slot > static_cast<int>(m_players.size()))
    return false;
  const Slot& player = m_players[static_cast<std::size_t>(slot - 1)];
  return !player.free && player.client != Screens().App().GetLocalPlayerId();
}

void CMenuLobby::AnnounceComings()
{
  // Those here when the lobby opened are not announced. A player coming in
  // takes a realm first and gives its name next: it is announced once a
  // second list shows it with a name (the first may still carry the
  // realm's), and its going with the last name it had.
  const std::uint32_t own = Screens().App().GetLocalPlayerId();
  // Leaves out free slots, the player itself and the server. A client listed twice is kept once,
  // with its last slot.
  std::map<std::uint32_t, Slot> present;
  for (const Slot& slot : m_players)
    if (!slot.free && slot.client != own && slot.client != kNetServerId)
      present.insert_or_assign(slot.client, slot);
  for (const auto& [client, slot] : present)
  {
    // Counts the lists in a row that showed this client. One that joins later has 1 on its first
    // list and is passed over, then 2 on the next and is announced if it has a name by then. If it
    // leaves in between, neither its coming nor its going is told.
    const int seen = ++m_sightings[client];
    const bool known = m_announced.find(client) != m_announced.end();
    const bool comes = !known && m_listSeen && seen >= 2 && !slot.name.empty();
    if (comes)
    {
      // The positions are taken before AddChatLine, which appends there: with 5 messages in 8 rows
      // the new line becomes message 5 and starts at row 8.
      m_cameLines[client] = {m_chat.size(), m_chatRows.size()};
      AddChatLine(PlayerText(TextId::kLobbyCame, slot.name), slot.race);
    }
    else if (known)
      SignCameLine(client, slot.race);
    // Known players are stored again with each list, so the line about their going has their
    // latest name and race. Those on the first list enter here without a line.
    if (known || comes || !m_listSeen)
      m_announced.insert_or_assign(client, slot);
  }
  for (auto it = m_announced.begin(); it != m_announced.end();)
  {
    if (present.find(it->first) != present.end())
    {
      ++it;
      continue;
    }
    // A player who was here from the start is also told as leaving, but one without a name goes
    // silently.
    if (!it->second.name.empty())
      AddChatLine(PlayerText(TextId::kLobbyLeft, it->second.name), it->second.race);
    // Forgotten together with the player, so a later return does not sign the old line.
    m_cameLines.erase(it->first);
    it = m_announced.erase(it);
  }
  // A client that has gone loses its count and needs two lists again when it comes back.
  std::erase_if(m_sightings,
                [&present](const auto& entry) { return present.find(entry.first) == present.end(); });
  // Set last, so that the whole first list counts as already present.
  m_listSeen = true;
}

// Gives the line about a player's coming the logo of the race it now holds, as the race can change
// after the line was written. Players without such a line, like those on the first list, are
// passed over.
void CMenuLobby::SignCameLine(std::uint32_t client, const LRaceCategory& race)
{
  const auto came = m_cameLines.find(client);
  if (came == m_cameLines.end() || m_chat[came->second.first].race == race)
    return;
  m_chat[came->second.first].race = race;
  // Changing the first row is enough, since the later rows of a line show no logo.
  m_chatRows[came->second.second].race = race;
  if (auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_CHAT"))
    list->Invalidate();
}

std::string CMenuLobby::PlayerText(const char* textId, const std::string& name)
{
  ky_string text = InterfText(CKelmoraID(textId));
  ReplacePlaceholder(text, "%PLAYER%", name.c_str());
  return text.c_str();
}

void CMenuLobby::TakeOwnSlotBack()
{
  // A player coming back to a running game finds its realm free under its
  // own name: that one is asked for, once, instead of the first offered.
  if (m_host || m_ownSlotAsked)
    return;
  const std::string own = Screens().App().GetDefaultPlayerName();
  for (const Slot& slot : m_players)
  {
    const int index = LobbyIndexOf(slot.race);
    // IsOffered is tested because SelectRace would otherwise move on to a different race than the
    // player's own.
    if (slot.free && !own.empty() && slot.name == own && IsOffered(index))
    {
      // Set even when the race is already held, so later lists do not undo a choice the player
      // makes afterwards.
      m_ownSlotAsked = true;
      if (index != m_raceIndex)
        SelectRace(index);
      return;
    }
  }
}

// A free slot and one not yet taken get different endings. Outsiders have both flags false, so
// they too are shown as waiting.
std::string CMenuLobby::PlayerLine(const Slot& slot, bool selected)
{
  ky_string line = InterfText(CKelmoraID(selected ? "X005TA0687" : "X005TA0688"));
  ReplacePlaceholder(line, "%NAME%", slot.name.c_str());
  std::string text = line.c_str();
  if (slot.free)
    text += std::string(" ") + InterfText(CKelmoraID(TextId::kPlaceFree));
  else if (!slot.taken)
    text += std::string(" ") + InterfText(CKelmoraID(TextId::kPlaceWaiting));
  return text;
}

void CMenuLobby::EraseRow(IDisplay* display, const RECT* rect, bool selected)
{
  if (selected || rect == nullptr)
    LobbyFillRow(display, selected ? 255 : 0);
  else
    EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
}

void CMenuLobby::DrawPlayer(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  // A row without a player gets only the menu's ground, selected or not; a
  // player without a realm has no race's logo.
  const auto row = static_cast<std::size_t>(index);
  const bool inRealm = index >= 0 && row < m_players.size();
  // The index is known to be past the slots here, so the subtraction cannot wrap. With 3 slots and
  // 2 outsiders, row 4 is outsider 1 and row 5 is empty.
  const bool outside = index >= 0 && !inRealm && row - m_players.size() < m_outsiders.size();
  EraseRow(display, rect, selected && (inRealm || outside));
  if (!inRealm && !outside)
    return;
  const Slot& slot = inRealm ? m_players[row] : m_outsiders[row - m_players.size()];
  LobbyDrawRow(display, inRealm ? &slot.race : nullptr, LobbyColoured(PlayerLine(slot, selected), selected));
}

void CMenuLobby::DrawChat(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  const bool filled = index >= 0 && index < static_cast<int>(m_chatRows.size());
  // An empty row keeps the menu's ground even if the list has it selected.
  EraseRow(display, rect, selected && filled);
  if (!filled)
    return;
  const ChatRow& row = m_chatRows[static_cast<std::size_t>(index)];
  LobbyDrawRow(display, row.first ? &row.race : nullptr, LobbyColoured(row.text, selected));
}

// The slot number starts at 1. Each refusal a player can cause has its own box; a number outside
// the list does nothing.
void CMenuLobby::Kick(int slot)
{
  if (!Screens().App().HasServer())
  {
    m_box.Show(TextId::kOnlyHostSendsAway, 0);
    return;
  }
  if (slot < 1 || slot > static_cast<int>(m_players.size()))
    return;
  const Slot& player = m_players[static_cast<std::size_t>(slot - 1)];
  if (player.free)
  {
    m_box.Show(TextId::kPlaceIsEmpty, 0);
    return;
  }
  if (player.client == Screens().App().GetLocalPlayerId())
  {
    m_box.Show(TextId::kPlaceIsYours, 0);
    return;
  }
  AskSendAway(player.client, player.name);
}

void CMenuLobby::SendAwayRow(int row)
{
  if (row >= 0 && row < static_cast<int>(m_players.size()))
  {
    // Rows count from 0 and slots from 1, so row 0 asks about slot 1.
    Kick(row + 1);
    return;
  }
  // For a negative row this wraps to a meaningless number, which the test of row below keeps from
  // being used.
  const auto outside = static_cast<std::size_t>(row) - m_players.size();
  if (row >= 0 && outside < m_outsiders.size() && Screens().App().HasServer())
    AskSendAway(m_outsiders[outside].client, m_outsiders[outside].name);
}

void CMenuLobby::AskSendAway(std::uint32_t client, const std::string& name)
{
  ky_string question = InterfText(CKelmoraID(TextId::kSendAwayQuestion));
  ReplacePlaceholder(question, "%NAME%", name.c_str());
  // The answer comes later, when the rows may have shifted, so the client's id is captured and not
  // its position.
  m_box.ShowText(question.c_str(), 1,
                 [this, client](bool yes)
                 {
                   if (!yes)
                     return;
                   CReqKickOutPlayerMsg kick(client);
                   Screens().App().SendToServer(kick);
                 });
}

void CMenuLobby::Start()
{
  if (m_started)
    return;
  // Blocks a second start and also makes Draw paint black and OnKey and OnMouseButton stop chat
  // and portrait clicks.
  m_started = true;
  for (const char* name : {"BTN_OK", "BTN_CANCEL", "SPIN_MAXPLAYER", "SPIN_GOLD", "SPIN_MANA", "EDIT_CHAT"})
    EnableControl(name, false);
  Invalidate();
  SmartPtr<CUIManager> shell = CUIManager::Get();
  // The timer leaves room for the black picture to be drawn before the request goes out. Without a
  // shell there is no timer and the start follows at once.
  if (shell)
    m_startTimer = shell->AddTimer(new CTimerHandlerTempl<CMenuLobby>(this, &CMenuLobby::OnStartTimer), 100);
  else
    OnStartTimer();
}

void CMenuLobby::OnStartTimer()
{
  if (m_startTimer != -1)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_startTimer);
  // Tells the destructor that no timer is left to remove.
  m_startTimer = -1;
  CMenusReqStartGameMsg start;
  Screens().App().SendToServer(start);
  // Leaving the phase comes last, after the request is sent, and nothing of this menu is used
  // after it.
  Screens().Phase().Transition(0);
}

void CMenuLobby::Cancel()
{
  Screens().Phase().GoToStart(true, false);
}

void CMenuLobby::Draw(IDisplay* display)
{
  if (m_started)
  {
    FillDisplayRect(display, GetRect(), 0);
    return;
  }
  CMenuBase::Draw(display);
  // Drawn after the base menu so that the portrait lies above the dialog.
  if (m_portraitVideo != nullptr && display != nullptr)
    m_portraitVideo->Draw(display, m_portraitArea, POINT{m_portraitArea.left, m_portraitArea.top});
}

void CMenuLobby::OnBackgroundFrame()
{
  CMenuBase::OnBackgroundFrame();
  RefreshOutsiders();
  // The portrait plays through once and rests on its last frame, which is when OnMouseButton
  // accepts a click on it.
  if (m_portraitVideo != nullptr && !m_portraitVideo->IsLastFrame())
    m_portraitVideo->NextFrame(false);
}

int CMenuLobby::OnMouseMove(const POINT& point)
{
  const int cursor = InPortrait(point) ? kLobbyPortraitCursor : 0;
  // The cursor is set only on a change, not with each movement of the mouse.
  if (cursor != GetMenuCursor())
    SetMenuCursor(cursor);
  return CMenuBase::OnMouseMove(point);
}

bool CMenuLobby::InPortrait(const POINT& point) const
{
  // Left and top belong to the area, right and bottom do not: from 10 to 110, x = 109 is inside
  // and 110 is outside.
  return point.x >= m_portraitArea.left && point.x < m_portraitArea.right && point.y >= m_portraitArea.top &&
         point.y < m_portraitArea.bottom;
}

int CMenuLobby::OnMouseButton(std::uint16_t message, const POINT& point)
{
  const bool inPortrait = InPortrait(point);
  // While the clip is still playing, clicks go to the base menu, so the portrait cannot be skipped
  // through. Once it rests, mouse button messages over it end here, though just the left press
  // changes the portrait.
  if (!m_started && inPortrait && (m_portraitVideo == nullptr || m_portraitVideo->IsLastFrame()))
  {
    if (message == WM_LBUTTONDOWN)
      NextPortrait();
    return 1;
  }
  return CMenuBase::OnMouseButton(message, point);
}
