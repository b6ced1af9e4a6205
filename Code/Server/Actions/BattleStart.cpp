#include "Server/Actions/BattleStart.h"

bool BeginBattle(CKelServerLogic* /*logic*/, const CKelmoraID& /*attacker*/, const CKelmoraID& /*defender*/)
{
  // Battles are not fought yet: the engagement is refused.
  return false;
}
