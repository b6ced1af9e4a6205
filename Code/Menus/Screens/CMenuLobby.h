#pragma once

#include "Data/Enums/Enumerations.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuBox.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKelChatMsg;
class CMenusAnsInfoMsg;
class CMenusAnsRaceMsg;
class CMenusReqLordMsg;
class CNetMsgMap;
class CPlayerListMsg;
class CSpinButtonInterf;
class CSmackAnim;

// The last menu of every network game: each player picks a race, a lord and
// a portrait and may chat; the host also sets the room, the starting gold
// and mana and the difficulty, and may remove players. Every choice goes to
// the server at once and the server's answers keep the lobbies in step.
// "BTN_OK" asks for the start and lets the menu phase start the client.
class CMenuLobby : public CMenuBase
{
public:
  struct ChatLine
  {
    std::string text;
    LRaceCategory race;
  };
  struct Slot
  {
    LRaceCategory race;
    std::uint32_t client = 0;
    std::string name;
    bool free = false;
    bool taken = false;
  };

  ~CMenuLobby() override;

  void Draw(IDisplay* display) override;
  // Over the portrait the pointer shows that a click changes it.
  int OnMouseMove(const POINT& point) override;
  const RECT& GetPortraitArea() const { return m_portraitArea; }
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnBackgroundFrame() override;

  void SelectRace(int index);
  void SelectLord(int index);
  void SelectDifficulty(int index);
  void Kick(int slot);
  // The host's double click on a row of the player list: the slot's player
  // or a player of the session without a realm is sent away after the
  // question.
  void SendAwayRow(int row);
  // The host may send away whoever holds a place other than its own; the
  // "Send away" button of any other place only could refuse, so it is disabled.
  bool CanSendAway(int slot);
  void Start();
  void Cancel();
  // The chat line typed in "EDIT_CHAT" goes to every player.
  void SendChat();

  // The lobby's race buttons: 0 human, 1 undead, 2 dwarf, 3 heretic.
  static int LobbyIndexOf(const LRaceCategory& race);
  static const LRaceCategory& RaceOfLobbyIndex(int index);
  // A player list line's text without its race logo.
  static std::string PlayerLine(const Slot& slot, bool selected);

  int GetRaceIndex() const { return m_raceIndex; }
  int GetLordIndex() const { return m_lordIndex; }
  int GetPortraitIndex() const { return m_portraitIndex; }
  bool IsStartAllowed() const { return m_startAllowed; }
  // The game's turn is still 0: a loaded game starts with its saved banks,
  // not with the start gold and mana.
  bool IsNewGame() const { return m_turn == 0; }
  bool HasStarted() const { return m_started; }
  bool IsHost() const { return m_host; }
  const std::vector<ChatLine>& GetChat() const { return m_chat; }
  // The chat list's row: a line wider than a row goes on in the rows below.
  std::string ChatRowText(int index) const;
  const std::vector<Slot>& GetPlayers() const { return m_players; }
  // The host's list of the session's players that hold no realm, shown
  // under the realms.
  const std::vector<Slot>& GetOutsiders() const { return m_outsiders; }
  // The line that a join from the address was refused for a wrong password.
  void AddWrongPasswordLine(const std::string& address);
  const CMenuBox& GetBox() const { return m_box; }

protected:
  CMenuLobby(CMenuScreens& screens, bool host);
  // After each information answer: a joining lobby may start only once the
  // host's slot is taken.
  virtual void OnInfoApplied() = 0;
  void EnableControl(const char* name, bool enabled);

private:
  bool InPortrait(const POINT& point) const;
  bool OnInfo(const CMenusAnsInfoMsg* answer, std::uint32_t sender);
  bool OnRace(const CMenusAnsRaceMsg* answer, std::uint32_t sender);
  // The server's word that the race taken is a realm in play: its lord and
  // face are shown and stay as they are.
  bool OnRealmLord(const CMenusReqLordMsg* lord, std::uint32_t sender);
  bool OnChat(const CKelChatMsg* message, std::uint32_t sender);
  bool OnPlayerList(const CPlayerListMsg* message, std::uint32_t sender);
  void AddChatLine(const std::string& text, const LRaceCategory& race, bool logo = true);
  // The session's players without a realm, read again (host only).
  void RefreshOutsiders();
  void UpdatePlayerRows();
  void AskSendAway(std::uint32_t client, const std::string& name);
  // The chat's lines for the players who came into the lobby or left it
  // since the last player list.
  void AnnounceComings();
  void SignCameLine(std::uint32_t client, const LRaceCategory& race);
  static std::string PlayerText(const char* textId, const std::string& name);
  void TakeOwnSlotBack();
  void OnSettingsChanged(CSpinButtonInterf* spin);
  void OnStartTimer();
  void Kick1() { Kick(1); }
  void Kick2() { Kick(2); }
  void Kick3() { Kick(3); }
  void Kick4() { Kick(4); }
  void BindControls();
  void UpdateRaceButtons();
  void UpdateKickButtons();
  bool IsOffered(int lobbyIndex) const;
  void SendLord();
  void ShowPortrait();
  void NextPortrait();
  void SetText(const char* control, const std::string& text);
  int SpinNumber(const char* name) const;
  // A line's ground: white when selected, else the lobby's artwork.
  void EraseRow(IDisplay* display, const RECT* rect, bool selected);
  void DrawPlayer(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void DrawChat(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);

  bool m_startAllowed = false;
  int m_raceIndex = -1;
  int m_lordIndex = 0;
  int m_portraitIndex = 0;
  bool m_realmInPlay = false;
  int m_difficultyId = 0;
  int m_turn = 0;
  int m_sentMax = 0;
  int m_sentGold = 0;
  int m_sentMana = 0;
  std::vector<LRaceCategory> m_offered;
  std::vector<ChatLine> m_chat;
  // The rows the chat list shows: each line cut to the row's width, the
  // race's logo on its first row only.
  struct ChatRow
  {
    std::string text;
    LRaceCategory race;
    bool first = true;
  };
  std::vector<ChatRow> m_chatRows;
  std::vector<Slot> m_players;
  std::vector<Slot> m_outsiders;
  std::unique_ptr<CNetMsgMap> m_map;
  CMenuBox m_box;
  bool m_started = false;
  int m_startTimer = -1;
  CSmackAnim* m_portraitVideo = nullptr;
  RECT m_portraitArea{};
  bool m_host = true;
  bool m_selectingRace = false;
  // A joining player's own free slot was found and asked for.
  bool m_ownSlotAsked = false;
  // The other players announced so far, by client, and whether a player
  // list has come yet.
  std::map<std::uint32_t, Slot> m_announced;
  // How many lists in a row have shown each other player.
  std::map<std::uint32_t, int> m_sightings;
  // The line (and its first row) that announced each player still here: a
  // player coming back holds the first free realm until it has its own
  // again, and its line shows the sign of the realm it holds.
  std::map<std::uint32_t, std::pair<std::size_t, std::size_t>> m_cameLines;
  bool m_listSeen = false;
};
