#pragma once

#include "Base/Containers/ky_vector.h"
#include "Client/Chat/ILoveChat.h"
#include "Client/Lobby/CPlayerListEntry.h"
#include "Client/Session/INotifyPlayerList.h"
#include "Interface/InterfaceState.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <string>
#include <vector>

class CEditBoxInterf;
class CListBoxInterf;
class CToggleButton;
class IDisplay;

// The chat window of a network game: the lines received so far, a line
// wider than the list going on in the rows below it, and the players of
// the session; a typed line goes to the players of the races
// chosen by the race toggles (only the scenario's other races can be
// chosen, and never none), and the player who runs the server may ask it to
// remove another player.
class CChatInterf : public CKelPopupInterf, public ILoveChat, public INotifyPlayerList
{
public:
  CChatInterf(ITask* openingTask, CPhase* phase);
  ~CChatInterf() override;

  // ILoveChat: one more line; a list that showed its last row follows it.
  void OnChat(const LRaceCategory* race, const char* text) override;
  // INotifyPlayerList
  void OnPlayerListChanged(const ky_vector<CPlayerListEntry>& list) override;

  // Sends the typed line to the chosen races and empties the input; an
  // empty line sends nothing.
  void OnSend();
  // Asks the server to remove the chosen player, after the refusals and a
  // question.
  void OnKick();
  void OnClose();

  // The races a line would go to now, in the toggles' order.
  ky_vector<LRaceCategory> ChosenRaces() const;
  // What a row of the lists says; a chat line takes as many rows as its
  // words need, a player's name too long for its row is cut before its
  // mark.
  std::string PlayerRowText(int index) const;
  std::string ChatRowText(int index) const;
  // The refusal or question shown over the popup.
  const CQuestionBox& GetMessage() const { return m_message; }

private:
  struct SRaceToggle;
  // A row of the chat list: a piece of a line, the first with its race.
  struct SChatRow
  {
    const LRaceCategory* race;
    std::string text;
  };
  static const SRaceToggle* RaceToggles();
  // The named race constant of the identifier; null for another.
  static const LRaceCategory* NamedRace(std::int32_t id);

  void BindControls();
  void KeepOtherRaces();
  CToggleButton* Toggle(const char* name) const;
  void OnRaceToggle(bool checked, CToggleButton* button);
  void OnAllRaces(bool checked, CToggleButton* button);
  // Every race toggle left in the dialog switched on (or off), each redrawn.
  void SetRaceToggles(bool checked);
  // The rows of a line of the race (of none, or another than the four
  // named ones: no logo) added to the chat list's.
  void AddChatRows(const LRaceCategory* sender, const std::string& text);
  void DrawPlayerRow(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void DrawChatRow(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void DrawRow(IDisplay* display, const RECT& rect, const LRaceCategory* race, const std::string& text,
               bool selected, std::uint8_t colour);

  std::vector<SChatRow> m_rows;
  ky_vector<CPlayerListEntry> m_players;
  CListBoxInterf* m_playerList = nullptr;
  CListBoxInterf* m_chatList = nullptr;
  CEditBoxInterf* m_input = nullptr;
  CQuestionBox m_message;
};
