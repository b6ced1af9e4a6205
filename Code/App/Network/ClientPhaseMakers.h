#pragma once

#include <cstdint>
#include <functional>

class CCmdScenarioEndMsg;
class CKelClient;
class CPhase;

// The client's phases as the screens above the application make them; a
// maker left empty gives a phase that shows nothing.
struct ClientPhaseMakers
{
  std::function<CPhase*(CKelClient*)> menus;
  std::function<CPhase*(CKelClient*, std::uint8_t first)> game;
  std::function<CPhase*(CKelClient*, const CCmdScenarioEndMsg&)> endGame;
};
