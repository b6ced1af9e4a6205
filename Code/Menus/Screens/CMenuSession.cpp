/*
 * Lists the sessions a network service finds and takes the player into one of them. Refresh fills
 * m_sessions, which the list box reads row by row through GetSessionText, while OnSelect and
 * ShowPlayersNote both fill m_players, the rows of the second list. Join enters the session and
 * sends a version request; OnVersion answers a match with an information request, and OnInfo
 * stores the reply and moves the phase on. Once that reply has come, m_done makes both message
 * handlers ignore whatever follows.
 */
#include "Menus/Screens/CMenuSession.h"

#include "App/Network/CKelNetwork.h"
#include "App/Texts/ChatWrap.h"
#include "App/Texts/MenuTextIds.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/CKelmoraID.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Data/Texts/TypedText.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/SessionInfo.h"
#include "Menus/Screens/SessionRefusals.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/IKyNetPlayerEnum.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSessEnum.h"

#include <cstdio>

namespace
{
constexpr const char* kSessionDialog = "DLG_SESSION";
constexpr std::uint32_t kSessionGrey = 0xC0C0C0;
constexpr std::int32_t kSessionLetters = 1;

CTextListBox* SessionList(CDialogInterf* dialog, const char* name)
{
  return FindControlAs<CTextListBox>(dialog, name);
}

// A missing box and a box without text both read as an empty string, so Join can pass the result
// on unchecked.
std::string SessionEditText(const CEditBoxInterf* box)
{
  return box != nullptr && box->GetText() != nullptr ? box->GetText() : "";
}
} // namespace

CMenuSession::CMenuSession(CMenuScreens& screens) : CMenuBase(screens), m_box(screens)
{
  SetBackgroundVideo(nullptr);
  // Without a dispatcher no map is made: the screen can still list sessions but hears no answers
  // from a server.
  if (CNetMsgDispatcher* dispatcher = Screens().App().GetDispatcher())
  {
    m_map = std::make_unique<CNetMsgMap>(dispatcher);
    m_map->AddEntry(
        new CNetMsgMapEntry_member<CGameVersionMsg, CMenuSession>(this, &CMenuSession::OnVersion));
    m_map->AddEntry(new CNetMsgMapEntry_member<CMenusAnsInfoMsg, CMenuSession>(this, &CMenuSession::OnInfo));
  }
  if (!LoadDialog(kSessionDialog))
    return;
  CDialogInterf* d = GetDialog();
  CTextListBox* sessions =
      BindTextListBox(d, "TLBOX_SCENARIO", kSessionDialog,
                      new CTLBoxGetTextHandlerTempl<CMenuSession>(this, &CMenuSession::GetSessionText));
  if (sessions != nullptr)
  {
    sessions->SetColors(kSessionGrey, 0, 0, kSessionGrey);
    sessions->SetSelectHandler(new CLBoxSelectHandlerTempl<CMenuSession>(this, &CMenuSession::OnSelect));
    sessions->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CMenuSession>(this, &CMenuSession::OnDoubleClick));
  }
  if (CTextListBox* players =
          BindTextListBox(d, "TLBOX_PLAYERS", kSessionDialog,
                          new CTLBoxGetTextHandlerTempl<CMenuSession>(this, &CMenuSession::GetPlayerText)))
    players->SetColors(kSessionGrey, 0, kSessionGrey, 0);
  m_name = BindTypedEditBox(d, "EDIT_PLAYERNAME", kSessionDialog, typedtext::kPlayerName);
  m_password = BindEditBox(d, "EDIT_PASSWORD", kSessionDialog, kSessionLetters, 8);
  if (m_password != nullptr)
    m_password->SetMasked(true);
  if (m_name != nullptr)
    m_name->SetText(Screens().App().GetDefaultPlayerName());
  BindButton(d, "BTN_REFRESH", kSessionDialog,
             new CButtonIntHandlerTempl<CMenuSession>(this, &CMenuSession::Refresh));
  BindButton(d, "BTN_JOIN_GAME", kSessionDialog,
             new CButtonIntHandlerTempl<CMenuSession>(this, &CMenuSession::Join), 13);
  BindButton(d, "BTN_BACK", kSessionDialog,
             new CButtonIntHandlerTempl<CMenuSession>(this, &CMenuSession::Back), 27);
  // Runs after the lists have their text handlers, because it sets their row counts and may put a
  // note among the players.
  Refresh();
}

CMenuSession::~CMenuSession() = default;

// The name is left-aligned, so "Duel" with 1 of 4 players gives "Duel", 16 spaces of padding, one
// more space and "1/4". A longer name is not cut at 20 but pushes the numbers to the right, and
// the buffer ends the line at 159 characters. The password mark is added to the string afterwards,
// so that limit cannot cut it off.
std::string CMenuSession::LineOf(const IKyNetSessEnum& session)
{
  char line[160];
  std::snprintf(line, sizeof(line), "%-20s %d/%d", session.GetName().c_str(), session.GetPlayerCount(),
                session.GetMaxPlayers());
  std::string text = line;
  if (session.HasPassword())
    text += std::string(" ") + InterfText(CKelmoraID("X006TA0025"));
  return text;
}

// Rows are looked up in m_sessions at the moment they are drawn; an index out of range or a slot
// without a session gives an empty row.
void CMenuSession::GetSessionText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index)
{
  text = index >= 0 && index < GetSessionCount() && m_sessions[index].Get() != nullptr
             ? LineOf(*m_sessions[index].Get())
             : std::string();
  parameters.textColour = selected ? 0 : kSessionGrey;
}

// Selection makes no difference here: the rows may be the lines of a note instead of names, and
// all are drawn in the same grey.
void CMenuSession::GetPlayerText(std::string& text, CTLBoxDisplayParm& parameters, bool, int index)
{
  text = index >= 0 && index < static_cast<int>(m_players.size()) ? m_players[index] : std::string();
  parameters.textColour = kSessionGrey;
}

void CMenuSession::Refresh()
{
  // Emptied first, so that a missing service leaves an empty list and not the rows of the previous
  // search.
  m_sessions.clear();
  IKyNetService* service = Screens().App().GetNetService();
  if (service != nullptr)
    service->EnumSessions(m_sessions, CKelNetwork::GetAppGuid(), true, true);
  CDialogInterf* d = GetDialog();
  // Nobody answered: the player list says so, and where it looked.
  const std::string why = m_sessions.empty() ? NoSessionText(service) : std::string();
  if (!why.empty())
    ShowPlayersNote(why);
  if (CTextListBox* list = SessionList(d, "TLBOX_SCENARIO"))
    list->SetItemCount(GetSessionCount());
  if (auto* join = FindControlAs<CButtonInterf>(d, "BTN_JOIN_GAME"))
    join->SetState(m_sessions.empty() ? IS_DISABLED : IS_NORMAL);
  Invalidate();
}

bool CMenuSession::OnSelect(int index, bool select, POINT*)
{
  if (!select || index < 0 || index >= GetSessionCount() || m_sessions[index].Get() == nullptr)
    return true;
  const IKyNetSessEnum& session = *m_sessions[index].Get();
  // The players are fetched into a local list and their names copied as strings, so m_players does
  // not depend on the enumerated objects after the function returns.
  ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
  session.EnumPlayers(players);
  Screens().Phase().Choices().SetSessionName(session.GetName().c_str());
  m_players.clear();
  for (const OwnerPtr<IKyNetPlayerEnum>& player : players)
    if (player.Get() != nullptr)
      m_players.push_back(player.Get()->GetName().c_str());
  // A game behind a password keeps its players to those who join it.
  if (m_players.empty() && session.HasPassword())
  {
    ShowPlayersNote(InterfText(CKelmoraID(TextId::kHiddenPlayers)));
    return true;
  }
  if (CTextListBox* list = SessionList(GetDialog(), "TLBOX_PLAYERS"))
  {
    list->SetItemCount(static_cast<int>(m_players.size()));
    list->Invalidate();
  }
  return true;
}

// Wraps the note to the width of the list's first row and stores the pieces in m_players, so
// GetPlayerText draws them as it draws names and GetPlayerNames returns them too. Without the list
// there is no width to wrap to, and the note is kept whole as one entry.
void CMenuSession::ShowPlayersNote(const std::string& note)
{
  CTextListBox* list = SessionList(GetDialog(), "TLBOX_PLAYERS");
  const RECT row = list != nullptr ? list->GetItemRect(0) : RECT{};
  m_players = list != nullptr ? WrapChatRows(note, row.right - row.left) : std::vector<std::string>{note};
  if (list != nullptr)
  {
    list->SetItemCount(static_cast<int>(m_players.size()));
    list->Invalidate();
  }
}

// The clicked index is not used: Join asks the list for its selection.
void CMenuSession::OnDoubleClick(int)
{
  Join();
}

// With no list or nothing selected, row 0 stands in, so Join works without a click beforehand. The
// last check covers an empty listing: 0 is not below a count of 0, and the result is -1.
int CMenuSession::SelectedIndex() const
{
  CTextListBox* list = SessionList(GetDialog(), "TLBOX_SCENARIO");
  const int index = list != nullptr && list->GetSelectedIndex() >= 0 ? list->GetSelectedIndex() : 0;
  return index < GetSessionCount() ? index : -1;
}

void CMenuSession::Join()
{
  const int index = SelectedIndex();
  IKyNetService* service = Screens().App().GetNetService();
  if (index < 0 || service == nullptr)
    return;
  IKyNetSession* session = service->JoinSession(m_sessions[index].Get(), SessionEditText(m_password).c_str());
  if (session == nullptr)
  {
    m_box.ShowText(JoinRefusalText(service).c_str(), 0);
    return;
  }
  const std::string name = SessionEditText(m_name);
  CMenuChoices& choices = Screens().Phase().Choices();
  choices.SetSessionName(m_sessions[index].Get()->GetName().c_str());
  choices.SetPlayerName(name);
  choices.SetPlayerCount(m_sessions[index].Get()->GetMaxPlayers());
  // The session is handed over here whatever the outcome: CKelmoraMenuApp deletes it when there is
  // no network and sets it on the network otherwise. The failing path must therefore not delete it
  // again.
  if (!Screens().App().EnterJoinedSession(session, name.c_str()))
  {
    Screens().Phase().GoToStart(true, false);
    return;
  }
  // Registered before the first request, so that a session lost during the exchange is reported to
  // the phase.
  Screens().App().RegisterNetSink();
  CMenusReqVersionMsg version;
  // The box appears only if the request went out; OnInfo closes it when the answer brings races.
  if (Screens().App().SendToServer(version))
    m_box.Show("X005TA0533", 2);
}

bool CMenuSession::OnVersion(const CGameVersionMsg* message, std::uint32_t)
{
  if (m_done)
    return true;
  // Only an exact match goes on to the information request. With any other version the way to the
  // start runs through the box's callback, so the player sees the text first.
  if (message->GetVersion() == CKelNetwork::kNetworkVersion)
  {
    CMenusReqInfoMsg info;
    Screens().App().SendToServer(info);
    return true;
  }
  m_box.Show("X006TA0008", 0, [this](bool) { Screens().Phase().GoToStart(false, true); });
  return true;
}

bool CMenuSession::OnInfo(const CMenusAnsInfoMsg* message, std::uint32_t)
{
  // The lobby that follows asks again; its answers are not for this menu,
  // which lives until the next pass of the loop.
  if (m_done)
    return true;
  // Set before the answer is read, so that a second answer is ignored after a refusal as well as
  // after a success.
  m_done = true;
  if (!TakeSessionInfo(Screens().Phase().Choices(), *message))
  {
    Screens().Phase().GoToStart(false, true);
    return true;
  }
  m_box.Close();
  Screens().Phase().Transition(0);
  return true;
}

void CMenuSession::Back()
{
  m_sessions.clear();
  Screens().Phase().GoToStart(true, false);
}
