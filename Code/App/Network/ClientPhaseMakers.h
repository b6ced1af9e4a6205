#pragma once

#include <cstdint>
#include <functional>

class CCmdScenarioEndMsg;
class CKelClient;
class CPhase;

// The client's menus and end-of-game phases as the screens above the
// application make them; a maker left empty gives a phase that shows
// nothing. The game phase comes from CKelmora::CreateGamePhase.
struct ClientPhaseMakers
{
  std::function<CPhase*(CKelClient*)> menus;
  std::function<CPhase*(CKelClient*, const CCmdScenarioEndMsg&)> endGame;
};
