#pragma once

#include "Menus/Screens/CMenuBase.h"

#include <string>
#include <vector>

struct CTLBoxDisplayParm;
class CEditBoxInterf;

// The first menu of network play: the machine's connections in a list and
// the address to reach ("host:port"); continuing makes the network service
// of the chosen connection and goes on to the multiplayer menu. A service
// that cannot be made goes back to the start the short way.
class CMenuProtocol : public CMenuBase
{
public:
  explicit CMenuProtocol(CMenuScreens& screens);

  void Continue();
  void Back();
  const std::vector<std::string>& GetConnections() const { return m_connections; }

  // The address box starts with this one: a host on this machine at the
  // game's own port.
  static const char* DefaultAddress();

private:
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  void OnDoubleClick(int index);

  std::vector<std::string> m_connections;
  CEditBoxInterf* m_address = nullptr;
};
