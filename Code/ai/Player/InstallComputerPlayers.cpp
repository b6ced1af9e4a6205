/*
 * Registers a factory that creates each computer player with non-throwing new, so failing to
 * allocate the object yields null.
 */
#include "ai/Player/InstallComputerPlayers.h"

#include "Server/Ai/AiFactory.h"
#include "ai/Player/CAi.h"

#include <new>

void InstallComputerPlayers()
{
  SetAiFactory([](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                  const unsigned char* saved) -> IAi*
               { return new (std::nothrow) CAi(map, actions, player, saved); });
}
