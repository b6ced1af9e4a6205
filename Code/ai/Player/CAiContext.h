#pragma once

#include "Base/CKelmoraID.h"
#include "ai/Evaluation/CAiBlockingStacks.h"
#include "ai/Player/CAiLogs.h"

#include <memory>

class CAiAttitudes;
class CKelPlayer;
class CServerActions;
class IKelmoraObjectMap;

// What the managers of one computer player share during its turn: the
// scenario it reads, its player, the facade it acts through, its attitudes,
// the turn, the logs and what it remembers of blocking stacks. Owned by the
// computer player; the managers only read it.
class CAiContext
{
public:
  CAiContext(IKelmoraObjectMap* objectMap, const CKelmoraID& playerId, CServerActions* serverActions);

  // The player object, or null when the scenario lost it.
  CKelPlayer* Player() const;
  // The attitudes row of the player's category, looked up anew; null when
  // the game data has none.
  const CAiAttitudes* Attitudes() const;
  // The player's name, an empty text without a player.
  const char* PlayerName() const;

  IKelmoraObjectMap* map;
  CKelmoraID player;
  CServerActions* actions;
  int turn = -1;
  std::shared_ptr<CAiLogs> logs;
  CAiBlockingStacks blocking;
};
