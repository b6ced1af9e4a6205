/*
 * Keeps one shared factory behind a mutex and makes computer players with it, or end-turn bots
 * while it is empty.
 */
#include "Server/Ai/AiFactory.h"

#include "Server/Ai/CEndTurnBot.h"

#include <mutex>

namespace
{
std::mutex g_lock;
AiFactory g_factory;
}

void SetAiFactory(AiFactory factory)
{
  std::lock_guard<std::mutex> guard(g_lock);
  g_factory = std::move(factory);
}

IAi* CreateAi(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
              const unsigned char* savedData)
{
  AiFactory factory;
  {
    // Only the copy needs the lock; the factory runs unlocked, so it may call SetAiFactory without
    // deadlock.
    std::lock_guard<std::mutex> guard(g_lock);
    factory = g_factory;
  }
  if (factory)
  {
    return factory(map, actions, player, savedData);
  }
  return new CEndTurnBot(map, actions, player);
}
