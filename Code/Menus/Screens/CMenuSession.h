#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CTLBoxDisplayParm;
class CEditBoxInterf;
class CGameVersionMsg;
class CMenusAnsInfoMsg;
class CNetMsgMap;
class IKyNetSessEnum;

// The joining player's menu: the sessions found on the network service,
// the players of the selected one, the name to enter under and the
// session's password. Joining asks the server for its version and then for
// the game; a matching answer with races leads to the joining lobby.
class CMenuSession : public CMenuBase
{
public:
  explicit CMenuSession(CMenuScreens& screens);
  ~CMenuSession() override;

  void Refresh();
  void Join();
  void Back();
  // The line of a session: its name padded to 20, players and room, and
  // the password mark when it asks for one.
  static std::string LineOf(const IKyNetSessEnum& session);

  int GetSessionCount() const { return static_cast<int>(m_sessions.size()); }
  const std::vector<std::string>& GetPlayerNames() const { return m_players; }
  const CMenuBox& GetBox() const { return m_box; }

private:
  void GetSessionText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  void GetPlayerText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnSelect(int index, bool select, POINT* point);
  void OnDoubleClick(int index);
  bool OnVersion(const CGameVersionMsg* message, std::uint32_t sender);
  bool OnInfo(const CMenusAnsInfoMsg* message, std::uint32_t sender);
  int SelectedIndex() const;
  // A note in place of the players (why no game answered, or that a
  // password game hides its players), on as many rows as it takes.
  void ShowPlayersNote(const std::string& note);

  ky_vector<OwnerPtr<IKyNetSessEnum>> m_sessions;
  std::vector<std::string> m_players;
  CMenuBox m_box;
  std::unique_ptr<CNetMsgMap> m_map;
  CEditBoxInterf* m_name = nullptr;
  CEditBoxInterf* m_password = nullptr;
  bool m_done = false;
};
