#pragma once

#include <cstdint>
#include <functional>

class CCmdScenarioEndMsg;
class CKelClient;
class CPhase;

// The client's menus and end-of-game phases as the screens above the
// application make them; an empty menus maker gives the CPhaseMenus (the
// waiting screen), an empty end-of-game maker the CPhaseEndGame. The game
// phase comes from CKelmora::CreateGamePhase.
struct ClientPhaseMakers
{
  std::function<CPhase*(CKelClient*)> menus;
  std::function<CPhase*(CKelClient*, const CCmdScenarioEndMsg&)> endGame;
};
