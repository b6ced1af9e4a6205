/*
 * Wraps an amount as a currency holding only kind 0, and reads that same kind back from a player's
 * bank.
 */
#include "SceneGold.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"

namespace zvtest
{
CCurrency SceneGold(int amount)
{
  CCurrency gold;
  gold.Clear();
  gold.Set(0, amount);
  return gold;
}

int ScenePlayerGold(IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const CKelPlayer* found = FindPlayer(map, player);
  return found ? found->GetBank().Get(0) : -1;
}
}
